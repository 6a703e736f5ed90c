// The local party's window over the shared party layout: the way home, the head, and nothing else.
#include <gtest/gtest.h>

#include "data/PlayerLogic.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/LocalPartyMainUI.h"
#include "shell/hub/Global.h"
#include "support/HubTest.h"

using namespace engine;

namespace {

// Opens the window through the hub's sub-UI call and checks what it binds, which selectors it
// answers, and what a press on its home button writes to the shared player data.
class LocalPartyMainUITest : public HubTest {
protected:
    // The cast gives null for a window of another class, so each test asserts the result before
    // using it.
    LocalPartyMainUI* open() {
        return dynamic_cast<LocalPartyMainUI*>(Global::openSubUI(
            LocalPartyMainUI::kLayoutFile, LocalPartyMainUI::kClassName, LocalPartyMainUILoader::loader(), scene()));
    }
};

}  // namespace

TEST_F(LocalPartyMainUITest, ItBindsTheWayHomeAndTheHeadAndTheHubKnowsIt) {
    SpriteFrame* head = SpriteFrame::create("head101.png", Rect(0, 0, 8, 8));
    ASSERT_NE(head, nullptr);
    // Cached before the window opens, so the icon can be compared with this very frame.
    SpriteFrameCache::getInstance()->addSpriteFrame(head, "head101.png");
    LocalPartyMainUI* ui = open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(LocalPartyMainUI::current(), ui);
    ASSERT_NE(ui->getGoHomeButton(), nullptr);
    ASSERT_NE(ui->getIcon(), nullptr);
    EXPECT_TRUE(ui->getIcon()->isFrameDisplayed(head));
    EXPECT_TRUE(engine::shownMessageBoxes().empty());  // the overlay's other members are accepted quietly

    // A handler added for one of these names would make its lookup non-null and fail here.
    for (const char* other : {"onMemberClicked", "onYaoqing", "onWineClicked", "onRecord", "onXiaoLaba"})
        EXPECT_EQ(ui->onResolveCCBCCControlSelector(ui, other), nullptr) << other;
    EXPECT_NE(ui->onResolveCCBCCControlSelector(ui, "onGoHomeClicked"), nullptr);

    ui->removeFromParent();
    // Draining the pool drops references still pending after the removal, so the window can be
    // destroyed before current() is read; ui must not be used from here on.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(LocalPartyMainUI::current(), nullptr);
}

TEST_F(LocalPartyMainUITest, GoingHomeStartsTheGuidesDemonstrationData) {
    LocalPartyMainUI* ui = open();
    ASSERT_NE(ui, nullptr);
    Global::instance()->ownUserId = "30001";
    // Emptied first, so the entry under -2 found below can only come from the press.
    PlayerLogic::create()->friendTable.removeAllObjects();
    // The layout's own button, pressed as the player presses it.
    ASSERT_NE(ui->getGoHomeButton(), nullptr);
    ui->getGoHomeButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(Global::instance()->ownPlayer.id, 30001) << "the user id text read as a number";
    EXPECT_EQ(Global::instance()->ownPlayer.nickname, "新手引导");
    EXPECT_NE(PlayerLogic::create()->friendTable.objectForKey(-2), nullptr);  // the assistants are the friends
}
