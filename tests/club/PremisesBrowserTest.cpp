// The second premises browser: which premises it opens on, paging, the move button and the colours of
// what the player lacks.
#include <gtest/gtest.h>

#include <string>

#include "club/UIMovingHouseLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "support/ClubFixture.h"
#include "support/DecorationBundle.h"

namespace {

// Opens the premises window for a club of a chosen level and reads back its labels, their colours
// and the move button. The window decides at opening which premises to show and how to colour the
// needs, so the club level and the player's resources are set before open(). Paging goes through
// the same click handlers that the arrows use. The last case swaps in a shorter scene table to
// show that the limits follow the table.
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

class PremisesBrowserTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no window is opened on a
        // missing table.
        ASSERT_TRUE(loadConfig(testsupport::decorationBundle()));
        PlayerRes& res = Global::instance()->ownPlayer.res;
        // Level 30, luxury 6000 and 20000 coins are exactly what the last premises ask for, so
        // nothing is lacking unless a case lowers a value.
        res.level = 30;
        res.degree = 6000;
        res.coins = 20000;
    }
    // Sets the club level first, then opens the window. The result is null if the opener returns
    // no window or one of another class.
    UIMovingHouseLayer* open(int sceneLevel) {
        setBar(10, 10, sceneLevel);
        return dynamic_cast<UIMovingHouseLayer*>(Global::openSubUI(UIMovingHouseLayer::kLayoutFile,
                                                                   UIMovingHouseLayer::kClassName,
                                                                   UIMovingHouseLayerLoader::loader(), scene()));
    }
};

}  // namespace

TEST_F(PremisesBrowserTest, OpensOneAboveTheClubAndOffersTheMoveOnlyThere) {
    // The window opens one above the club: 1 gives 2, and 0 gives 1. Club 4 is already on the last
    // premises, so it shows its own and the move button is hidden.
    struct Case {
        int club, shown;
        bool move;
    } cases[] = {{1, 2, true}, {2, 3, true}, {3, 4, true}, {4, 4, false}, {0, 1, true}};
    for (const Case& c : cases) {
        UIMovingHouseLayer* layer = open(c.club);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getShownScene(), c.shown) << c.club;
        EXPECT_EQ(layer->getMoveButton()->isVisible(), c.move) << c.club;
        EXPECT_EQ(layer->getMoveButton()->isEnabled(), c.move) << c.club;
        // Closed in each round, so the next open() starts with a new window instead of adding one
        // on top.
        layer->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
}

TEST_F(PremisesBrowserTest, EachPremisesRowShowsWhatItIsAndNeeds) {
    UIMovingHouseLayer* layer = open(1);
    // Row 0 is the window as opened, rows 1 to 3 follow a click to the right and the rest a click
    // to the left. The shown premises go 2, 3, 4, 4, 3, 2, 1, 1. The move is offered only on 2,
    // the one directly above club 1, even though the player could afford the others.
    struct Row {
        int shown;
        const char *size, *income, *level, *luxury, *money, *name;
        bool move;
    } rows[] = {{2, "13x12", "5%", "10", "800", "5000", "premises2", true},
                {3, "15x14", "10%", "20", "2500", "9000", "premises3", false},
                {4, "17x16", "15%", "30", "6000", "20000", "premises4", false},
                {4, "17x16", "15%", "30", "6000", "20000", "premises4", false},  // right on the last does nothing
                {3, "15x14", "10%", "20", "2500", "9000", "premises3", false},
                {2, "13x12", "5%", "10", "800", "5000", "premises2", true},
                {1, "11x10", "0%", "1", "0", "0", "premises1", false},
                {1, "11x10", "0%", "1", "0", "0", "premises1", false}};  // left on the first does nothing
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        if (i >= 1 && i <= 3) layer->onRightBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        if (i >= 4) layer->onLeftBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(layer->getShownScene(), r.shown) << i;
        EXPECT_EQ(layer->getSizeLabel()->getString(), r.size) << i;
        EXPECT_EQ(layer->getIncomeLabel()->getString(), r.income) << i;
        EXPECT_EQ(layer->getLevelLabel()->getString(), r.level) << i;
        EXPECT_EQ(layer->getLuxuryLabel()->getString(), r.luxury) << i;
        EXPECT_EQ(layer->getMoneyLabel()->getString(), r.money) << i;
        EXPECT_EQ(layer->getNameLabel()->getString(), r.name) << i;
        EXPECT_EQ(layer->getMoveButton()->isVisible(), r.move) << i;
    }
}

TEST_F(PremisesBrowserTest, WhatThePlayerLacksIsRedAndDisablesTheMove) {
    // Premises 2 ask for level 10, luxury 800 and 5000 coins. 4999 is one coin short, and level 9
    // with luxury 799 is one short of each. 5000 coins in the last case are just enough, so an
    // equal value counts as met.
    struct Case {
        int level, degree, coins;
        bool levelRed, luxuryRed, moneyRed;
    } cases[] = {{30, 6000, 20000, false, false, false},
                 {30, 6000, 4999, false, false, true},
                 {9, 799, 5000, true, true, false}};
    for (const Case& c : cases) {
        PlayerRes& res = Global::instance()->ownPlayer.res;
        res.level = c.level;
        res.degree = c.degree;
        res.coins = c.coins;
        UIMovingHouseLayer* layer = open(1);
        const bool any = c.levelRed || c.luxuryRed || c.moneyRed;
        EXPECT_EQ(layer->getLevelLabel()->getColor(), c.levelRed ? kRed : kGreen) << c.coins;
        EXPECT_EQ(layer->getLuxuryLabel()->getColor(), c.luxuryRed ? kRed : kGreen) << c.coins;
        EXPECT_EQ(layer->getMoneyLabel()->getColor(), c.moneyRed ? kRed : kGreen) << c.coins;
        // Lacking something only disables the button. It is hidden only when the premises shown
        // are not the next ones.
        EXPECT_TRUE(layer->getMoveButton()->isVisible());
        EXPECT_EQ(layer->getMoveButton()->isEnabled(), !any) << c.coins;
        layer->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
}

TEST_F(PremisesBrowserTest, AShortSceneTableIsNeverReadPastItsEnd) {
    // Two rows replace the four of the bundle, so club 2 now stands on the last premises, as club
    // 4 does with the full table.
    ASSERT_TRUE(loadConfig(R"({"scene": [
        {"level": "1", "col": "10", "row": "10", "unlock": "1", "degree": "0", "coins": "0", "add": "0", "name": "a"},
        {"level": "2", "col": "11", "row": "11", "unlock": "1", "degree": "0", "coins": "0", "add": "5", "name": "b"}]})"));
    UIMovingHouseLayer* layer = open(2);
    EXPECT_EQ(layer->getShownScene(), 2);
    EXPECT_FALSE(layer->getMoveButton()->isVisible());
    // There is no third row to go to, so the click must leave both the shown premises and the
    // labels as they are.
    layer->onRightBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(layer->getShownScene(), 2);
    EXPECT_EQ(layer->getNameLabel()->getString(), "b");
}
