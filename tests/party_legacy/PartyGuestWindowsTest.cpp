// The older party room's guest menu, treat, gift, invite, song and dedication windows against the test party server: the frames they make the hub send, their one-window rules, the invite set and two dedications in a row.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PartyServer.h"
#include "club/Music.h"
#include "data/ConfigLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyDrink.h"
#include "party/PartyLogic.h"
#include "party_legacy/MusicButton.h"
#include "party_legacy/MusicSelectLayer.h"
#include "party_legacy/PartyFriendNode.h"
#include "party_legacy/PartyFriendScorllView.h"
#include "party_legacy/PartyInviteLayer.h"
#include "party_legacy/PartyScene.h"
#include "party_legacy/RecordLayer.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "party_legacy/UIPartySelectorGiveLayer.h"
#include "party_legacy/UIPartySelectorLayer.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "support/FixtureFrames.h"
#include "support/LegacyPartyRoom.h"
#include "support/ReplyDict.h"

namespace {

// Presses the buttons of the older party room's guest windows through their handlers and checks
// what reaches the test party server. The fixture opens the main overlay on the hub; a test then
// opens a window, makes a choice, answers the question box if there is one, and reads the
// resulting frame. The counter of frames already read ties these steps together: frames are taken
// strictly in the order sent, so an unexpected one turns up at the next read. Where nothing should
// be sent, the tests compare that counter with the server's total.
class PartyGuestWindowsTest : public LegacyPartyRoomTest {
protected:
    void SetUp() override {
        LegacyPartyRoomTest::SetUp();
        // A fatal failure in the base set-up returns from that function only, so without this
        // check the overlay would be opened on a hub that may not exist.
        if (HasFatalFailure()) return;
        // Frames caused by the base set-up count as read. The count is taken before the overlay
        // opens, so a frame sent by opening it would be the first one a test reads.
        seen = party.frames().size();
        overlay = dynamic_cast<UIPartyMainLayer*>(Global::openSubUI(
            UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName, UIPartyMainLayerLoader::loader(), hub));
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        // The dedication test's observer captures that test's local variables by reference. They
        // are gone once the test body returns, so the observer must go before the base tear-down
        // can cause another message.
        platform::setMessageObserver(nullptr);
        LegacyPartyRoomTest::TearDown();
    }
    // The raw header of the next frame the hub sent after the ones already read.
    std::string nextFrame() {
        // On a timeout the counter stays where it is and the marker text is returned, so a
        // comparison fails with a readable value instead of indexing past the end of the list.
        if (!party.waitForFrames(seen + 1, 5)) return "<nothing sent>";
        // Reads the first unread frame, then advances. With 4 frames read, the wait above is for
        // 5, frames()[4] is returned and the counter becomes 5.
        return party.frames()[seen++].header;
    }
    void answerLastBox(bool ok) {
        MsgBoxWin* box = lastBox();
        // ASSERT_NE needs a function returning void and leaves this helper only; the calling test
        // goes on to its next line.
        ASSERT_NE(box, nullptr);
        if (ok) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        else box->on_back_click(nullptr, engine::kControlEventTouchUpInside);
    }
    UIPartySelectorLayer* guestMenu(int uid) {
        auto* menu = dynamic_cast<UIPartySelectorLayer*>(Global::openSubUI(UIPartySelectorLayer::kLayoutFile,
                                                                           UIPartySelectorLayer::kClassName,
                                                                           UIPartySelectorLayerLoader::loader(), hub));
        // The guest is set after the window opens and before any button is pressed, because the
        // uid in the frames and the target of the opened windows come from it.
        if (menu) menu->setGuest(uid);
        return menu;
    }
    static nlohmann::ordered_json parsed(const std::string& json) {
        // With exceptions off, bad text such as the timeout marker gives a discarded value, which
        // equals no valid frame. Comparing parsed values ignores spacing, but the ordered type
        // still makes key order count.
        return nlohmann::ordered_json::parse(json, nullptr, false);
    }

    std::size_t seen = 0;
    UIPartyMainLayer* overlay = nullptr;  // the hub makes its own once the party's join arrives
};

// Neighbor::create hands over a fresh object.
engine::RefPtr<Neighbor> friendOf(int id) {
    // The dictionary is given plain character pointers, so both strings are named locals that live
    // until create has returned. Id 20001 gets the nickname 友20001.
    const std::string text = std::to_string(id), name = "友" + text;
    return engine::adopt(Neighbor::create(replyDict({{"id", text.c_str()}, {"nickName", name.c_str()}})));
}

}  // namespace

// The treat question names one guest or everyone; OK sends 153 or 154 with "c" and "uid", Cancel nothing.
TEST_F(PartyGuestWindowsTest, ATreatIsAskedThenSentAsOneGuestsOrEveryonesFrame) {
    struct Case {
        int guest;  // -1: the overlay's all-guests window
        int drink;
        const char* question;
        const char* frame;
    };
    // These frames are compared as raw text, so indentation and key order count too. Drink n goes
    // out as 300000 + n for one guest and 500000 + n for everyone: {1234, 2} expects 153 with
    // "300002", {-1, 2} expects 154 with "500002".
    const Case cases[] = {
        {-1, 3, "请全场喝一杯夏日恋情？花费 50x人数 金币",
         "{\n    \"m\": \"154\",\n    \"p\": {\n        \"c\": \"500003\",\n        \"uid\": \"-1\"\n    }\n}"},
        {1234, 1, "请他(她)喝一杯西瓜汁？花费 5000 钞票",
         "{\n    \"m\": \"153\",\n    \"p\": {\n        \"c\": \"300001\",\n        \"uid\": \"1234\"\n    }\n}"},
        {-1, 2, "请全场喝一杯香草柠檬？花费 10x人数 金币",
         "{\n    \"m\": \"154\",\n    \"p\": {\n        \"c\": \"500002\",\n        \"uid\": \"-1\"\n    }\n}"},
        {-1, 1, "请全场喝一杯西瓜汁？花费 5000x人数 钞票",
         "{\n    \"m\": \"154\",\n    \"p\": {\n        \"c\": \"500001\",\n        \"uid\": \"-1\"\n    }\n}"},
        {1234, 2, "请他(她)喝一杯香草柠檬？花费 10点金币",
         "{\n    \"m\": \"153\",\n    \"p\": {\n        \"c\": \"300002\",\n        \"uid\": \"1234\"\n    }\n}"},
        {1234, 3, "请他(她)喝一杯夏日恋情？花费 50金币",
         "{\n    \"m\": \"153\",\n    \"p\": {\n        \"c\": \"300003\",\n        \"uid\": \"1234\"\n    }\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        UIPartySelectorDrinkLayer* drinks = nullptr;
        // The two windows hang in different places: the one for everyone is a child of the
        // overlay, the one for a single guest a child of the hub, each under its own tag. The
        // hub's open flag is checked for the single guest's window only.
        if (c.guest < 0) {
            overlay->onWineButtonClicked();
            drinks = dynamic_cast<UIPartySelectorDrinkLayer*>(overlay->getChildByTag(UIPartyMainLayer::kDrinksTag));
        } else {
            UIPartySelectorLayer* menu = guestMenu(c.guest);
            ASSERT_NE(menu, nullptr);
            menu->onWineButtonClicked();
            drinks = dynamic_cast<UIPartySelectorDrinkLayer*>(hub->getChildByTag(UIPartySelectorLayer::kDrinkTag));
            EXPECT_TRUE(hub->isDrinkUIOpen());
        }
        ASSERT_NE(drinks, nullptr);
        EXPECT_EQ(drinks->getTarget(), c.guest);
        if (c.drink == 1) drinks->onDrink1ButtonClicked();
        if (c.drink == 2) drinks->onDrink2ButtonClicked();
        if (c.drink == 3) drinks->onDrink3ButtonClicked();
        EXPECT_EQ(boxText(lastBox()), c.question);
        answerLastBox(true);
        EXPECT_EQ(nextFrame(), c.frame);
        if (c.guest >= 0) {
            EXPECT_FALSE(hub->isDrinkUIOpen()) << "a choice closes one guest's window";
            EXPECT_EQ(hub->getChildByTag(UIPartySelectorLayer::kDrinkTag), nullptr);
        } else {
            // The test closes the all-guests window itself, so the next such row cannot find an
            // old window under the same tag. The overlay's count of open windows must come back to
            // zero.
            overlay->closeDrinksAll();
            EXPECT_EQ(overlay->uiOpenCount(), 0);
        }
    }
    guestMenu(1234)->onWineButtonClicked();
    dynamic_cast<UIPartySelectorDrinkLayer*>(hub->getChildByTag(UIPartySelectorLayer::kDrinkTag))
        ->onDrink1ButtonClicked();
    // Cancel posts the one name, which nothing observes.
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    int cancels = 0;
    // The callback writes to a local by reference, so it is removed again as soon as the box has
    // been answered.
    centre->addObserver(held.get(), "Message_PartyDrink_Cancel", [&](engine::Ref*) { ++cancels; });
    answerLastBox(false);
    centre->removeObserver(held.get(), "Message_PartyDrink_Cancel");
    EXPECT_EQ(cancels, 1);
    // Gives a late send the chance to happen before the totals are compared; an equal count means
    // Cancel sent no frame.
    director()->step(0.2f);
    EXPECT_EQ(party.frames().size(), seen);
}

// The treat window shows each drink's price under tags 300011 to 300013 of its container (tag 100000) and
// the drink's picture under 300001 to 300003.
TEST_F(PartyGuestWindowsTest, TheTreatWindowShowsEachDrinksPriceAndPicture) {
    // Runs before the window opens, so a drink missing from the configuration, or one without an
    // icon, fails here with its code and not later as a wrong picture.
    for (const char* code : {"300001", "300002", "300003"}) {
        PartyDrink* drink = ConfigLogic::create()->getPartyDrinkByCode(code);
        ASSERT_NE(drink, nullptr) << code;
        ASSERT_FALSE(drink->icon.empty()) << code;
        testsupport::frameNamed(drink->icon + ".png");
    }
    guestMenu(1234)->onWineButtonClicked();
    auto* drinks = dynamic_cast<UIPartySelectorDrinkLayer*>(hub->getChildByTag(UIPartySelectorLayer::kDrinkTag));
    ASSERT_NE(drinks, nullptr);
    engine::Node* box = drinks->getChildByTag(100000);
    ASSERT_NE(box, nullptr);
    // The picture's tag is the drink code as a number and the price's tag is 10 higher: "300002"
    // has its picture at 300002 and its price at 300012.
    const struct {
        const char* code;
        int picture, price;
        const char* shown;
    } rows[] = {{"300001", 300001, 300011, "30"},
                {"300002", 300002, 300012, "50"},
                {"300003", 300003, 300013, "80"}};  // "num" of the test server's party rows
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        auto* price = dynamic_cast<engine::LabelTTF*>(box->getChildByTag(row.price));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), row.shown);
        auto* picture = dynamic_cast<engine::Sprite*>(box->getChildByTag(row.picture));
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isFrameDisplayed(
            testsupport::frameNamed(ConfigLogic::create()->getPartyDrinkByCode(row.code)->icon + ".png")));
    }
}

// A second treat window opens beside the first (the menu does not look at the flag); one gift window at a time.
TEST_F(PartyGuestWindowsTest, TheGuestMenuOpensEveryTreatButOneGiftWindow) {
    guestMenu(1234)->onWineButtonClicked();
    guestMenu(5678)->onWineButtonClicked();
    guestMenu(1234)->onGiveClicked();
    guestMenu(5678)->onGiveClicked();
    int drinks = 0, gifts = 0;
    // Counted by type, because a lookup by tag returns a single child and could not show that two
    // treat windows are open. Each comparison adds 0 or 1.
    for (engine::Node* child : hub->getChildren()) {
        drinks += dynamic_cast<UIPartySelectorDrinkLayer*>(child) != nullptr;
        gifts += dynamic_cast<UIPartySelectorGiveLayer*>(child) != nullptr;
    }
    EXPECT_EQ(drinks, 2);
    EXPECT_EQ(gifts, 1);
    EXPECT_TRUE(childrenOf<UIPartySelectorLayer>(hub).empty()) << "every action closes its menu";
    auto* give = dynamic_cast<UIPartySelectorGiveLayer*>(hub->getChildByTag(UIPartySelectorLayer::kGiveTag));
    ASSERT_NE(give, nullptr);
    // The refused second press must not retarget the open window either: it still belongs to 1234,
    // not 5678.
    EXPECT_EQ(give->getTarget(), 1234);

    // The gift window hands its gift to the hub's confirmation, then closes and frees the slot.
    give->onGive2();
    // Checked before the box is answered: the choice itself frees the slot, not the OK. The window
    // is gone from here on, so its pointer must not be used again.
    EXPECT_FALSE(hub->isGiveUIOpen());
    EXPECT_EQ(hub->getChildByTag(UIPartySelectorLayer::kGiveTag), nullptr);
    EXPECT_EQ(boxText(lastBox()), "确定要送奢侈品给对方吗");
    answerLastBox(true);
    // The guest's id reaches the frame although the gift window that held it has already closed;
    // code "2" comes from the second gift button.
    EXPECT_EQ(nextFrame(),
              "{\n    \"m\": \"170\",\n    \"p\": {\n        \"to\": \"1234\",\n        \"code\": \"2\"\n    }\n}");
    // This guest was refused above while the slot was taken; now the same press opens a window.
    guestMenu(5678)->onGiveClicked();
    EXPECT_NE(hub->getChildByTag(UIPartySelectorLayer::kGiveTag), nullptr);
}

// The menu's other actions: each sends its one frame, a friend is not asked again, look only closes.
TEST_F(PartyGuestWindowsTest, TheGuestMenusActionsSendTheirFrames) {
    struct Case {
        // A pointer to a member lets one loop press different buttons. Default arguments do not
        // apply through such a pointer, so the call passes both arguments itself.
        void (UIPartySelectorLayer::*press)(engine::Ref*, engine::ControlEvent);
        const char* sent;
    };
    // The key naming the guest is not the same throughout: the first three frames use "uid", 302
    // uses "id".
    const Case cases[] = {
        {&UIPartySelectorLayer::onDouWineButtonClicked, R"({"m":"157","p":{"uid":"1234","c":"200001"}})"},
        {&UIPartySelectorLayer::onDanceButtonClicked, R"({"m":"156","p":{"uid":"1234"}})"},
        {&UIPartySelectorLayer::onAddFriendButtonClicked, R"({"m":"161","p":{"uid":"1234"}})"},
        {&UIPartySelectorLayer::onGetOut, R"({"m":"302","p":{"id":"1234"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        (guestMenu(1234)->*c.press)(nullptr, 0);
        EXPECT_EQ(parsed(nextFrame()), parsed(c.sent));
    }
    // No frame is read after this press. Had it sent one, the comparison of totals at the end of
    // the test would fail.
    guestMenu(1234)->onLookButtonClicked();
    ASSERT_TRUE(loginAndLoadOwnClub());
    engine::Array* friends = PlayerLogic::create()->getNeighbors();
    ASSERT_TRUE(friends && friends->count() > 0) << "the shipped player has friends";
    // Takes the id from the loaded list, so the test does not depend on which friends the player
    // data holds.
    const int known = static_cast<Neighbor*>(friends->objectAtIndex(0))->id;
    guestMenu(known)->onAddFriendButtonClicked();
    EXPECT_NE(findLabel(director()->getRunningScene(), "对方已经是您的好友"), nullptr);
    // A guest who agreed in this room is no neighbour yet, but is not asked again either.
    answerLastBox(true);
    Global::instance()->partyFriendRequests->setObject(engine::String::create("4321"), "4321");
    guestMenu(4321)->onAddFriendButtonClicked();
    EXPECT_EQ(boxText(lastBox()), "对方已经是您的好友");
    director()->step(0.2f);
    EXPECT_EQ(party.frames().size(), seen);
    EXPECT_TRUE(childrenOf<UIPartySelectorLayer>(hub).empty());
}

// Chosen friends are kept once each, in the order chosen; the invitation goes out as 304 and closes the window.
TEST_F(PartyGuestWindowsTest, TheInviteSendsTheChosenSet) {
    overlay->onCameraButtonClicked();
    auto invites = childrenOf<PartyInviteLayer>(hub);
    ASSERT_EQ(invites.size(), 1u);
    PartyInviteLayer* invite = invites[0];
    EXPECT_EQ(overlay->uiOpenCount(), 1);
    // Pressed with nothing chosen first. A frame sent here by mistake would be read below in place
    // of the 304.
    invite->onYaoqing();
    EXPECT_NE(findLabel(director()->getRunningScene(), "请先选择好友！"), nullptr);
    EXPECT_EQ(invite->getParent(), hub) << "nothing chosen: the window stays";

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    engine::RefPtr<Neighbor> a = friendOf(20001), b = friendOf(20002), c = friendOf(20003);
    // The set goes a, b, c; removing a leaves b, c; adding a again puts it last: b, c, a. The
    // repeated b and the removal of the unchosen 30000 change nothing, so the frame lists 20002,
    // 20003, 20001.
    centre->postNotification("INVITE_FRIEND_ADD", a.get());
    centre->postNotification("INVITE_FRIEND_ADD", b.get());
    centre->postNotification("INVITE_FRIEND_ADD", c.get());
    centre->postNotification("INVITE_FRIEND_REMOVE", a.get());
    centre->postNotification("INVITE_FRIEND_ADD", a.get());
    centre->postNotification("INVITE_FRIEND_ADD", b.get());  // already there
    centre->postNotification("INVITE_FRIEND_REMOVE", friendOf(30000).get());
    invite->onYaoqing();
    EXPECT_EQ(
        nextFrame(),
        "{\n    \"m\": \"304\",\n    \"p\": {\n        \"ids\": [\n            \"20002\",\n            \"20003\",\n"
        "            \"20001\"\n        ]\n    }\n}");
    EXPECT_NE(findLabel(director()->getRunningScene(), "老板，您已成功发出邀请。"), nullptr);
    EXPECT_TRUE(childrenOf<PartyInviteLayer>(hub).empty());
    EXPECT_EQ(overlay->uiOpenCount(), 0);
}

// The list shows the player's own friends only (ids above 100), five a row.
TEST_F(PartyGuestWindowsTest, TheInviteListLeavesOutTheBuiltInFriends) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    // One on each side of the built-in friends' last id.
    for (int id : {100, 101}) PlayerLogic::create()->friendTable.setObject(friendOf(id).get(), id);
    // Counted after 100 and 101 were added, so the expected number follows the player's actual
    // list: 101 counts, 100 does not.
    int own = 0;
    for (engine::Ref* f : *PlayerLogic::create()->getNeighbors()) own += static_cast<Neighbor*>(f)->id > 100;
    auto* invite = dynamic_cast<PartyInviteLayer*>(
        Global::openSubUI(PartyInviteLayer::kLayoutFile, PartyInviteLayer::kClassName, PartyInviteLayerLoader::loader(),
                          director()->getRunningScene()));
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(invite->friendList(), nullptr);
    EXPECT_EQ(invite->friendList()->getItemsPerRow(), 5);
    // Twenty steps of 0.1 s give the list 2 s to build its cards before they are counted.
    for (int i = 0; i < 20; ++i) director()->step(0.1f);
    std::vector<int> shown;
    // Walks the whole subtree and returns its number of cards, collecting the ids of those that
    // have a friend. A card without a friend still counts, so an empty filler card would break the
    // comparison with the expected number. It is a std::function because the lambda has to call
    // itself by name.
    std::function<int(engine::Node*)> cardsIn = [&](engine::Node* node) {
        auto* card = dynamic_cast<PartyFriendNode*>(node);
        if (card && card->getNeighbor()) shown.push_back(card->getNeighbor()->id);
        int n = card != nullptr;
        for (engine::Node* child : node->getChildren()) n += cardsIn(child);
        return n;
    };
    const int cards = cardsIn(invite->friendList());
    EXPECT_EQ(cards, own);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 101), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 100), 0);
}

// The song strip lays its buttons 18 apart; gold equal to the price asks, one less refuses; OK sends 999.
TEST_F(PartyGuestWindowsTest, ASongIsPaidForThenRequested) {
    engine::Array* songs = PartyLogic::create()->getAllPartyMusic();
    ASSERT_TRUE(songs && songs->count() >= 3);
    hub->openMusicUI();
    auto* window = dynamic_cast<MusicSelectLayer*>(hub->getChildByTag(PartyScene::kMusicTag));
    ASSERT_NE(window, nullptr);
    // A button's tag is 100 plus the song's index, so 102 is the third song, index 2 in the list.
    auto* first = dynamic_cast<MusicButton*>(window->holder()->getChildByTag(100));
    auto* third = dynamic_cast<MusicButton*>(window->holder()->getChildByTag(102));
    ASSERT_TRUE(first && third);
    const float w = first->getButtonSize().width;
    EXPECT_FLOAT_EQ(first->getPosition().x, 0);
    // Button i starts at i * (w + 18). With w = 100 the third starts at 236, and a strip of three
    // songs is 50 + 18 + 3 * 118 = 422 wide.
    EXPECT_FLOAT_EQ(third->getPosition().x, 2 * w + 36);
    EXPECT_FLOAT_EQ(window->strip()->getContentSize().width, w / 2 + 18 + songs->count() * (w + 18));

    third->onSelectClicked();
    auto* song = static_cast<Music*>(songs->objectAtIndex(2));
    EXPECT_EQ(window->chosenIndex(), 2);
    EXPECT_NE(findLabel(window, song->name), nullptr);
    // The marker goes to the middle of the chosen button: with w = 100, 236 + 50 = 286.
    EXPECT_FLOAT_EQ(window->marker()->getPosition().x, third->getPosition().x + w / 2);

    // One below the price must stop before the question: the message appears and there is no box.
    // Setting the exact price next shows that the limit itself is enough.
    Global::instance()->ownPlayer.res.cash = song->price - 1;
    window->onDoneClicked();
    EXPECT_NE(findLabel(director()->getRunningScene(), "金币不足,无法点歌!"), nullptr);
    EXPECT_EQ(lastBox(), nullptr);
    Global::instance()->ownPlayer.res.cash = song->price;
    window->onDoneClicked();
    EXPECT_EQ(boxText(lastBox()), "确定支付 " + std::to_string(song->price) + " 金币 为大家点这首 " + song->name);
    answerLastBox(true);
    EXPECT_EQ(parsed(nextFrame()), parsed(R"({"m":"999","p":{"to":"-1","code":")" + song->code + R"("}})"));
    EXPECT_EQ(hub->getChildByTag(PartyScene::kMusicTag), window) << "the song list stays open";
}

// Each start records for 5 s of its own: a stop scheduled by an earlier start does not cut a later one.
// The last dedication is gone before the recorder starts.
TEST_F(PartyGuestWindowsTest, TwoDedicationsInARowEachGetTheirOwnFiveSeconds) {
    const std::string aac = engine::FileUtils::getInstance()->getWritablePath() + "record.aac";
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // first start and there is something to delete.
    std::ofstream(aac) << "old";
    std::vector<bool> aacAtStart;
    // Looks for the file at the moment the start message is sent; looking after the press could
    // not tell whether the deletion came before or after it.
    platform::setMessageObserver([&](const platform::PlatformMessage& m) {
        if (m.name == "micRecord") aacAtStart.push_back(engine::FileUtils::getInstance()->isFileExist(aac));
    });
    // Keeps a reference for the whole test, since the list is read again after some eighty
    // director steps.
    engine::RefPtr<engine::Array> songs(PartyLogic::create()->getAllPartyMusic());
    ASSERT_TRUE(songs && songs->count() > 0);
    hub->openRecordUI(static_cast<Music*>(songs->objectAtIndex(0)));
    auto* record = dynamic_cast<RecordLayer*>(hub->getChildByTag(PartyScene::kRecordTag));
    ASSERT_NE(record, nullptr);
    // Drops what opening the window may have sent, so the stops counted below belong to the
    // recordings.
    platform::clearSentMessages();
    auto stops = [] {
        int n = 0;
        for (const platform::PlatformMessage& m : platform::sentMessages()) n += m.name == "micStop";
        return n;
    };
    auto stepFor = [](float seconds) {
        // Adding 0.5 rounds to the nearest step: 2.6 s gives 26.5, cut to 26 steps. Without it, a
        // product just under 26 would lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) director()->step(0.1f);
    };
    // One handler both starts and stops: it starts when idle and stops a running recording.
    record->onRecordClicked();
    EXPECT_TRUE(record->isRecording());
    stepFor(2);
    record->onRecordClicked();  // stopped by hand at 2 s
    EXPECT_FALSE(record->isRecording());
    EXPECT_EQ(stops(), 1);
    // Puts a file back so that the second start, too, has an earlier dedication to remove.
    std::ofstream(aac) << "second";
    stepFor(1);
    record->onRecordClicked();  // again at 3 s
    stepFor(2.5f);              // 5.5 s: past the first start's 5 s
    EXPECT_TRUE(record->isRecording());
    EXPECT_EQ(stops(), 1);
    // The second start was at 3 s, so its own stop is due at 8 s. At 8.1 s the total is two stops:
    // one by hand, one by time.
    stepFor(2.6f);  // 8.1 s
    EXPECT_FALSE(record->isRecording());
    EXPECT_EQ(stops(), 2);
    // The comparison also fixes the number of start messages: two starts, and no file present at
    // either.
    EXPECT_EQ(aacAtStart, (std::vector<bool>{false, false}));

    record->onDoneClicked();
    EXPECT_EQ(parsed(nextFrame()), parsed(R"({"m":"999","p":{"to":"-1","code":")" +
                                          static_cast<Music*>(songs->objectAtIndex(0))->code + R"("}})"));
    // Unlike the song list, which stays open after its request, this window closes once the
    // dedication is sent.
    EXPECT_EQ(hub->getChildByTag(PartyScene::kRecordTag), nullptr);
}
