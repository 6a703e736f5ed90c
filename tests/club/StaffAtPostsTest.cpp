// The own club of the data files shows its staff at their posts; the waiter walks and its reward,
// collected through the test game server, flies as a pick-up; the secretary walks from level 10.
#include <gtest/gtest.h>

#include "club/BodyguardNPC.h"
#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "club/StaffNPC.h"
#include "club/StarButton.h"
#include "club/WaiterNPC.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

class StaffAtPostsTest : public PlayerSessionTest {};

WaiterNPC* secretaryOf(ItemObjectLayer* layer) {
    for (engine::Node* child : layer->getChildren())
        if (auto* walker = dynamic_cast<WaiterNPC*>(child); walker && walker->getType() == WaiterNPC::kSecretary)
            return walker;
    return nullptr;
}

}  // namespace

TEST_F(StaffAtPostsTest, TheWaiterWalksAndItsRewardShowsThePickUp) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    Global* hub = Global::instance();
    ItemObjectLayer* layer = hub->itemObjectLayer;
    ASSERT_NE(layer, nullptr);
    // The people come a second after the club is laid out.
    for (int i = 0; i < 30 && !layer->getChildByTag(ItemObjectLayer::kWaiterTag); ++i) director()->step(0.1f);
    auto* waiter = dynamic_cast<WaiterNPC*>(layer->getChildByTag(ItemObjectLayer::kWaiterTag));
    ASSERT_NE(waiter, nullptr);
    auto* guard = dynamic_cast<BodyguardNPC*>(layer->getChildByTag(ItemObjectLayer::kBodyguardTag));
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getPosition(), GameMap::positionOfTile(engine::Point(1, 0)));
    ASSERT_NE(secretaryOf(layer), nullptr);  // the player is above level 10

    // At its post with the countdown to the waiter's reward.
    director()->step(0.1f);
    auto* time = dynamic_cast<engine::LabelTTF*>(waiter->getChildByTag(StaffNPC::kTimeTag));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(),
              Global::timeFormat(static_cast<int>(hub->ownPlayer.waiterRewardTime - hub->serverTime)));
    // It walks.
    const engine::Point before = waiter->getPosition();
    bool moved = false;
    for (int i = 0; i < 60 && !moved; ++i) {
        director()->step(0.1f);
        moved = waiter->getPosition() != before;
    }
    EXPECT_TRUE(moved);

    // Held mid-screen, clear of the main screen's buttons, for the tap.
    waiter->stopAllActions();
    const engine::Size win = director()->getWinSize();
    waiter->setPosition(layer->convertToNodeSpace(engine::Point(win.width / 2, win.height / 3)));
    hub->serverTime = hub->ownPlayer.waiterRewardTime;
    director()->step(0.1f);
    auto* button = dynamic_cast<StarButton*>(waiter->getChildByTag(2001));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(director()->getTouchDispatcher()->getPriority(button), 2);
    keep({"WAITER_BTN"});
    const engine::Point at = button->convertToWorldSpace(
        engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
    EXPECT_EQ(sentBy([&] { engine::InputDriver::tap(at.x, at.y); }), 1u);
    const auto sent = server.requestsNamed("employeeTake");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["job"], "3");
    EXPECT_EQ(waiter->getChildByTag(2001), nullptr);
    EXPECT_EQ(keptNamed("WAITER_BTN").size(), 1u);
    EXPECT_EQ(hub->ownPlayer.waiterRewardTime, 1700004200);
    int pickUps = 0;
    for (engine::Node* child : layer->getRoleControll()->getChildren())
        pickUps += dynamic_cast<PickUpItem*>(child) != nullptr;
    EXPECT_GE(pickUps, 1);
    EXPECT_EQ(boxText(lastBox()), "老板！在服务员的辛勤劳动下共收获了小费 350");
}
