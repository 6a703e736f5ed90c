// The newer main menu read from its layout: figures and bars (never divided by zero), markers, sliding
// the buttons away and back, unlocking, and the music and party buttons.
#include <gtest/gtest.h>

#include "club/GameScene.h"
#include "club/UIMusicLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyLogic.h"
#include "support/HubTest.h"
#include "support/SentRequests.h"

using namespace engine;

namespace {

// Each test sets the hub's figures first and opens the menu afterwards, so the checks read what
// the menu took over while opening. Own user id "7" and shown owner 7 agree, which makes the shown
// club the player's own.
class NewMainMenuTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        club = RefPtr<GameScene>(GameScene::create());
        Global* hub = Global::instance();
        hub->ownUserId = "7";
        hub->shownOwnerId = 7;
        PlayerRes& res = hub->ownPlayer.res;
        // The bar pairs give three different results, so a bar fed from the wrong pair is noticed:
        // xp 50 of 200 is 25, hp 30 of cp 60 is 50, hot 60 of hotMax 75 is 80.
        res.level = 12;
        res.hp = 30;
        res.xp = 50;
        // 123456 divided by 10000 without the remainder gives "12万", while 99999 is still written
        // out in full.
        res.coins = 123456;
        res.cash = 99999;
        res.hot = 60;
        res.hotMax = 75;
        res.good = 20;
        hub->ownPlayer.config.cp = 60;
        hub->ownPlayer.config.xp = 200;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the labels show "1" and "2" and the
        // rest is dropped.
        hub->ownPlayer.drinkTime = 3725;
    }
    UINewMainGameMenuLayer* open() {
        // The cast yields null if no window of this class came up, so each test asserts the result
        // before using it.
        auto* menu = dynamic_cast<UINewMainGameMenuLayer*>(Global::openSubUI(
            "xin_zhujiemian.ccbi", "UINewMainGameMenuLayer", UINewMainGameMenuLayerLoader::loader(), scene()));
        return menu;
    }
    // A missing or differently typed member gives "<missing>", so a renamed layout entry fails as
    // a readable comparison instead of a null access.
    static std::string text(UINewMainGameMenuLayer* menu, const char* name) {
        auto* label = dynamic_cast<LabelTTF*>(menu->member(name));
        return label ? label->getString() : "<missing>";
    }
    RefPtr<GameScene> club;
};

}  // namespace

TEST_F(NewMainMenuTest, ShowsTheOwnFiguresAndBars) {
    UINewMainGameMenuLayer* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Global::instance()->mainGameMenuLayer, menu);
    EXPECT_EQ(text(menu, "m_Mp"), "30/60");
    EXPECT_EQ(text(menu, "m_Money"), "12万");
    EXPECT_EQ(text(menu, "m_Gold"), "99999");
    EXPECT_EQ(text(menu, "m_pHotValueLabel"), "60/75");
    EXPECT_EQ(text(menu, "m_DrinkSalingOfHour"), "1");
    EXPECT_EQ(text(menu, "m_DrinkSalingOfMinutes"), "2");
    EXPECT_EQ(text(menu, "m_Level"), "12");
    EXPECT_EQ(text(menu, "m_pGoodCountLabel"), "20");
    EXPECT_FLOAT_EQ(menu->bar(0)->getPercentage(), 25);
    EXPECT_FLOAT_EQ(menu->bar(1)->getPercentage(), 50);
    EXPECT_FLOAT_EQ(menu->bar(2)->getPercentage(), 80);
    EXPECT_TRUE(menu->member("m_pAddMoneyPercentSprite")->isVisible());
    EXPECT_TRUE(menu->button("m_pHeartButton")->isVisible());
}

TEST_F(NewMainMenuTest, EmptyWholesLeaveTheBarsEmptyAndFewLikesHideTheBonus) {
    Global* hub = Global::instance();
    // xp 50 and hp 30 stay set from SetUp, so the bars must come out as 0 because their wholes are
    // empty, not because the figures are.
    hub->ownPlayer.config = PlayerConfig();  // no level row
    hub->ownPlayer.res.hotMax = 0;
    // One below the 20 that shows the bonus sprite and the heart button in the test above.
    hub->ownPlayer.res.good = 19;
    hub->ownPlayer.res.level = 9;
    UINewMainGameMenuLayer* menu = open();
    ASSERT_NE(menu, nullptr);
    for (int bar = 0; bar < 3; ++bar) EXPECT_FLOAT_EQ(menu->bar(bar)->getPercentage(), 0) << bar;
    EXPECT_FALSE(menu->member("m_pAddMoneyPercentSprite")->isVisible());
    EXPECT_FALSE(menu->button("m_pHeartButton")->isVisible());
    EXPECT_FALSE(menu->button("m_pFirstRechargeButton")->isEnabled());
}

TEST_F(NewMainMenuTest, SlidingTwiceReturnsEveryButtonAndTheBadge) {
    UINewMainGameMenuLayer* menu = open();
    ASSERT_NE(menu, nullptr);
    const char* slid[] = {"m_DrinkButton", "m_SetButton", "m_StarButton", "m_EmailButton", "m_pEmailCountSprite"};
    std::vector<Point> before;
    // The start positions are read from the layout itself, so the way back is checked without
    // fixed coordinates.
    for (const char* name : slid) before.push_back(menu->member(name)->getPosition());
    menu->onMenuControlBtnClicked(menu);
    // Long enough for the slide to end; checked earlier, the positions would still be on their
    // way.
    step(0.4f);
    EXPECT_FALSE(menu->areButtonsShown());
    EXPECT_GT(menu->member("m_DrinkButton")->getPositionX(), 1024);
    EXPECT_FLOAT_EQ(menu->member("m_SetButton")->getPositionY(), -200);
    EXPECT_FLOAT_EQ(menu->member("m_pEmailCountSprite")->getPositionY(), 21);
    menu->onMenuControlBtnClicked(menu);
    step(0.4f);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(menu->member(slid[i])->getPositionX(), before[i].x) << slid[i];
        EXPECT_FLOAT_EQ(menu->member(slid[i])->getPositionY(), before[i].y) << slid[i];
    }
}

TEST_F(NewMainMenuTest, UnlockingRecordsTheIndexAndOutOfRangeDoesNothing) {
    UINewMainGameMenuLayer* menu = open();
    ASSERT_NE(menu, nullptr);
    menu->lock(3);
    EXPECT_FALSE(menu->button("m_DrinkButton")->isEnabled());
    // Index 3 belongs to the drink button: open() enables it again and also enters key 3 in the
    // hub's openWindows.
    menu->open(3);
    EXPECT_TRUE(menu->button("m_DrinkButton")->isEnabled());
    EXPECT_NE(Global::instance()->openWindows.objectForKey(3), nullptr);
    // 9 and -1 lie on either side of the valid indexes; neither may crash, and 9 must not leave a
    // record.
    menu->open(9);
    menu->lock(-1);
    EXPECT_EQ(Global::instance()->openWindows.objectForKey(9), nullptr);
}

TEST_F(NewMainMenuTest, MusicNeedsAHiredDjAndThePartyButtonJoinsTheOwnParty) {
    UINewMainGameMenuLayer* menu = open();
    ASSERT_NE(menu, nullptr);
    auto players = [this] {
        int n = 0;
        // The comparison adds 1 for each music layer among the club's children and 0 for other
        // nodes.
        for (Node* child : club->getChildren()) n += dynamic_cast<UIMusicLayer*>(child) != nullptr;
        return n;
    };
    menu->onMusicBtnClicked(menu);
    EXPECT_EQ(players(), 0);
    EXPECT_NE(findLabel(scene(), "进行音乐操作需要雇佣DJ"), nullptr);
    Global::instance()->employeeTable = RefPtr<Dictionary>(Dictionary::create());
    // An empty dictionary under key 1 is enough to count as a hired DJ, since the same click now
    // opens the player.
    Global::instance()->employeeTable->setObject(Dictionary::create(), 1);
    menu->onMusicBtnClicked(menu);
    EXPECT_EQ(players(), 1);

    Global::instance()->ownPartyId = 42;
    testsupport::SentRequests sent;
    menu->onGoToMyParty(menu);
    ASSERT_TRUE(sent.waitFor("partyCheck"));
    // The party id travels as a string. Ordered JSON compares the keys in sequence too, so "pw"
    // has to come before "pid".
    EXPECT_EQ(sent.last("partyCheck"), nlohmann::ordered_json::parse(R"({"pw":"","pid":"42"})"));
}
