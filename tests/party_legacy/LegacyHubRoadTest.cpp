// The older party hub end to end against the bundled party server's room: enter, chat, treat, a dice round, a slot spin, leave.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/PickUpItem.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyItemLayer.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/DoujiuJPLayer.h"
#include "party_legacy/DoujiuMainLayer.h"
#include "party_legacy/DoujiuWinLayer.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/SlotMachineRootLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

class LegacyHubRoadTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        party.enableRoom();
        ASSERT_GT(party.start(), 0);
        Global* own = Global::instance();
        own->ownPlayer.id = 10001;
        own->ownPlayer.nickname = "夜店老板";
        own->ownUserId = "10001";
        own->ownPlayer.res.coins = 48200;
    }
    void TearDown() override {
        held = nullptr;
        PlayerSessionTest::TearDown();
        party.stop();
    }
    // Steps 0.1 s frames (the hub drains on its own timer) until pred() holds.
    bool until(const std::function<bool()>& pred, float dt = 0.1f) { return pumpUntil(pred, 15, dt); }
    // The frames the client sent with that message id.
    std::vector<nlohmann::json> sentWith(const std::string& id) const {
        std::vector<nlohmann::json> found;
        for (const auto& frame : party.frames()) {
            nlohmann::json message = nlohmann::json::parse(frame.header, nullptr, false);
            if (message.is_object() && message.value("m", "") == id) found.push_back(message);
        }
        return found;
    }

    PartyServer party;
    engine::RefPtr<PartyScene> held;
};

}  // namespace

TEST_F(LegacyHubRoadTest, EnterChatTreatPlayDiceSpinAndLeave) {
    PartyScene* hub = PartyScene::createWithPartyId("127.0.0.1", party.port(), 7301);
    ASSERT_NE(hub, nullptr);
    held = hub;
    director()->getRunningScene()->addChild(hub);

    // Enter: 103 builds the room with both guests, 108 names the party, the overlay slides in.
    ASSERT_TRUE(until([&] { return PartyMapLayer::myLayer() && hub->getPlayersAry()->count() == 2; }));
    EXPECT_EQ(hub->getPlayer(20001)->name, "小夜");
    EXPECT_EQ(PartyMapLayer::myLayer()->getParent(), hub);
    auto* overlay = dynamic_cast<UIPartyMainLayer*>(hub->getUILayer());
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(until([&] { return findLabel(overlay, "阿杰的周末派对") != nullptr; }));
    ASSERT_TRUE(until([&] { return overlay->getPosition() == engine::Point(0, 0); }));

    // Chat to everyone: the room's echo is shown as the player's own line to all, and the closed chat
    // history of the overlay marks it unread.
    EXPECT_FALSE(overlay->hasUnread());
    hub->sendMessage("大家好", -1);
    ASSERT_TRUE(until([&] { return hub->lastChatLine().message == "大家好"; }));
    EXPECT_EQ(hub->lastChatLine().title, "【我】对大家说:");
    EXPECT_EQ(hub->lastChatLine().kind, 2);
    EXPECT_TRUE(overlay->hasUnread());

    // The party's heat rises: twenty party points fall around the lower middle of the screen.
    PartyItemLayer* items = PartyMapLayer::myLayer()->getPartyItemLayer();
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(childrenOf<PickUpItem>(items).empty());
    ASSERT_TRUE(party.push(177, R"({"hot":"600"})"));
    ASSERT_TRUE(until([&] { return childrenOf<PickUpItem>(items).size() == 20; }));
    for (int i = 0; i < 11; ++i) director()->step(0.1f);  // each lands from its jump, up to 80 aside
    const engine::Size screen = director()->getVisibleSize();
    for (PickUpItem* point : childrenOf<PickUpItem>(items)) {
        const engine::Point target = items->convertToWorldSpace(point->getPosition());
        EXPECT_LE(std::abs(target.x - screen.width / 2), 280.5f);
        EXPECT_LE(std::abs(target.y - screen.height / 4), 60.5f);
    }

    // Treat the guest to a drink.
    hub->sendActivity(replyDict({{"uid", "20001"}, {"code", "1"}}));
    ASSERT_TRUE(until([&] { return !sentWith("153").empty(); }));
    EXPECT_EQ(sentWith("153").back()["p"], nlohmann::json::parse(R"({"uid":"20001","code":"1"})"));

    // A dice round: challenge, the guest accepts, deal, bid, the guest raises, open, result.
    hub->sendFaQiDoujiu(replyDict({{"uid", "20001"}, {"c", "200001"}}));
    ASSERT_TRUE(until([&] { return hub->diceWindow() && hub->diceWindow()->picker(); }));
    DoujiuMainLayer* dice = hub->diceWindow();
    EXPECT_EQ(dice->opponent()->name, "小夜");
    EXPECT_EQ(dice->ownDice()->count(), 5u);
    DoujiuJPLayer* bids = dice->picker();
    ASSERT_TRUE(bids->mayAct()) << "the challenger bids first";
    bids->onPass();
    ASSERT_TRUE(until([&] { return dice->talkText() == "4个3点,请叫牌."; }));
    bids->onOverGame();
    DoujiuWinLayer* result = nullptr;
    ASSERT_TRUE(until([&] {
        for (DoujiuWinLayer* shown : childrenOf<DoujiuWinLayer>(dice)) result = shown;
        return result != nullptr;
    }));
    EXPECT_EQ(result->sumLabel()->getString(), "3个3点");
    EXPECT_EQ(result->toLabel()->getString(), "小夜");
    dice->onCloseButton();
    EXPECT_EQ(hub->diceWindow(), nullptr);
    ASSERT_TRUE(until([&] { return !sentWith("203").empty(); }));

    // A slot spin: bet 100, pull, the jackpot counts up and back down, the controls return, coins grow.
    hub->openLaohuji();
    SlotMachineUiLayer* slot = nullptr;
    for (SlotMachineUiLayer* found : childrenOf<SlotMachineUiLayer>(hub)) slot = found;
    ASSERT_NE(slot, nullptr);
    for (int i = 0; i < 10; ++i) director()->step(0.1f);  // its set-up clears the bet after 0.89 s
    slot->onMenuButtonClicked(slot->button(SlotMachineUiLayer::kBet100Tag), engine::kControlEventTouchUpInside);
    slot->play();
    ASSERT_TRUE(slot->isRolling());
    ASSERT_TRUE(until([&] { return slot->machine()->target(0) == 0; }, 1.0f / 60)) << "666: three sixes";
    ASSERT_TRUE(until(
        [&] {
            return !slot->isRolling() && !slot->isCounting() &&
                   slot->button(SlotMachineUiLayer::kBet100Tag)->isEnabled();
        },
        1.0f / 60));
    EXPECT_EQ(Global::instance()->ownPlayer.res.coins, 48200 + 1000 - 100);
    EXPECT_EQ(sentWith("301").back()["p"], nlohmann::json::parse(R"({"c":"100"})"));

    // Leave: 104, the room ends the connection, the hub goes home once.
    const std::size_t loads = server.requestsNamed("getPlayer").size();
    hub->goHome();
    ASSERT_TRUE(party.waitForClientGone(5));
    ASSERT_TRUE(until([&] { return server.requestsNamed("getPlayer").size() > loads; }));
    EXPECT_EQ(server.requestsNamed("getPlayer").size(), loads + 1);
}
