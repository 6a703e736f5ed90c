// The second-generation decoration bar, its shop and its cells on a club scene: prices, locks and the VIP
// price of a cell, the bar's bookings and ways out, and the shop's loading, category switches and the
// guide's cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/Building.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "club/UIFitmentBuyLayer.h"
#include "club/UIFitmentOptimize.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/ConfigLogic.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/nav/MsgBoxBySec.h"
#include "shop/UIItemButtonNode.h"
#include "shop/UIStorageItemIconLayer.h"
#include "shop/UIStorageLayer.h"
#include "support/ClubFixture.h"
#include "support/DecorationBundle.h"
#include "support/Pictures.h"

namespace {

// Each test starts with a club on screen and the decoration bar open on it, for a player with
// known figures. Cells, shop and warehouse then report to the bar's pending and available amounts,
// which the tests read directly.
class SecondDecorationTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(testsupport::decorationBundle()));
        Global* hub = Global::instance();
        // Level 30 is the threshold the lock test works around: a row unlocking at 30 is open and
        // one at 40 is locked.
        hub->ownPlayer.res.level = 30;
        hub->ownPlayer.res.coins = 5000;
        hub->ownPlayer.res.cash = 300;
        hub->ownPlayer.res.degree = 77;
        club = showClub();
        // The bar needs the club as its parent, so the club is shown first. The player's figures
        // are set earlier still, because the bar shows the coins it starts with.
        bar = dynamic_cast<UIFitmentRootLayer*>(Global::openSubUI(
            UIFitmentRootLayer::kLayoutFile, UIFitmentRootLayer::kClassName, UIFitmentRootLayerLoader::loader(), club));
        ASSERT_NE(bar, nullptr);
        bar->initData();
    }

    // A cell read from its layout (not in any list) showing the row.
    static UIItemIconCellLayer* cellFor(BuildConfig* row) {
        // With no parent given, nothing in the scene keeps the cell alive. A test that steps
        // frames must hold it in a RefPtr.
        auto* cell = dynamic_cast<UIItemIconCellLayer*>(
            Global::openSubUI(UIItemIconCellLayer::kLayoutFile, UIItemIconCellLayer::kClassName,
                              UIItemIconCellLayerLoader::loader(), nullptr));
        if (cell) cell->setInfo(row);
        return cell;
    }
    static BuildConfig* row(const char* code) {
        // The lookup gives a const row while the cell's setInfo takes a plain pointer, hence the
        // cast. The row belongs to the configuration, so tests should not change it.
        return const_cast<BuildConfig*>(ConfigLogic::create()->getBuildConfigByCode(code));
    }
    // This row exists outside the loaded table, so a test can combine any price, unlock level and
    // VIP level. It is autoreleased and lasts past the current frame only if something retains it.
    static BuildConfig* madeRow(const std::string& type, int price, int buytype, int unlock = 0, int vip = 0) {
        auto* r = new BuildConfig();
        r->autorelease();
        r->code = "made";
        r->type = type;
        r->price = price;
        r->buytype = buytype;
        r->unlock = unlock;
        r->vip = vip;
        return r;
    }
    // Opening goes through the bar's own button, followed by one frame. The shop is then read from
    // Global, so a null result means it did not open.
    UIFitmentBuyLayer* openShop() {
        bar->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        step(1.0f / 60);
        return Global::instance()->fitmentBuyLayer;
    }
    // The cells come in child order, which the tests rely on when they index the first, sixth or
    // last one.
    static std::vector<UIItemIconCellLayer*> cells(UIFitmentBuyLayer* shop) {
        return childrenOf<UIItemIconCellLayer>(shop->getListContainer());
    }
    // Boxes stay on the scene until they are closed, so the texts add up over a test: a second
    // refusal gives a list of two.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) texts.push_back(textOf(box));
        return texts;
    }

    GameScene* club = nullptr;
    // This pointer does not own the bar. A test that makes the bar leave and still reads it
    // afterwards holds it in a RefPtr.
    UIFitmentRootLayer* bar = nullptr;
};

}  // namespace

// ---- the cell ----

TEST_F(SecondDecorationTest, ACellGivesItsBuyHandlerToItselfOnly) {
    UIItemIconCellLayer* cell = cellFor(row("ch_coin"));
    ASSERT_NE(cell, nullptr);
    engine::RefPtr<UIItemIconCellLayer> other(UIItemIconCellLayer::create());
    EXPECT_NE(cell->onResolveCCBCCControlSelector(cell, "onBuyBtnClicked"), nullptr);
    // A handler of this cell run on another object would run on the wrong object.
    EXPECT_EQ(cell->onResolveCCBCCControlSelector(other.get(), "onBuyBtnClicked"), nullptr);
    // An unknown name resolves to nothing even when the target is the cell itself.
    EXPECT_EQ(cell->onResolveCCBCCControlSelector(cell, "on_btn_DecorateBuyItem"), nullptr);
}

TEST_F(SecondDecorationTest, ACellWritesItsPriceInTenThousandsFromTenThousandOn) {
    // From 10000 on, the label shows the whole ten thousands and drops the rest: 15000 gives 1 and
    // 25000 gives 2. 9999 is still written out in full.
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"}, {10000, "1万"}, {15000, "1万"}, {25000, "2万"}, {0, "0"}};
    for (auto [price, text] : cases) {
        UIItemIconCellLayer* cell = cellFor(madeRow("chair", price, 0));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->priceLabel()->getString(), text) << price;
        // The shortening touches the label alone; the cell's price keeps the exact amount.
        EXPECT_EQ(cell->price, price);
    }
    UIItemIconCellLayer* named = cellFor(row("ch_coin"));
    EXPECT_EQ(named->nameLabel()->getString(), "名ch_coin");
    EXPECT_EQ(named->textLabel()->getString(), "述ch_coin");
    EXPECT_EQ(named->luxury, 3);
}

// The row {40, 2} fails on both counts and shows "vip2", not "40". A row that unlocks at 30 is
// open to the level 30 player, so reaching the level is enough.
TEST_F(SecondDecorationTest, ACellLocksByLevelAndVipLevelTheVipTextWinning) {
    struct Case {
        int unlock, vip;
        bool locked;
        const char* text;
    } cases[] = {
        {40, 2, true, "vip2"}, {40, 0, true, "40"}, {0, 2, true, "vip2"}, {30, 0, false, ""}, {0, 0, false, ""}};
    for (const Case& c : cases) {
        UIItemIconCellLayer* cell = cellFor(madeRow("chair", 10, 0, c.unlock, c.vip));
        EXPECT_EQ(cell->lockCover()->isVisible(), c.locked) << c.unlock << "/" << c.vip;
        EXPECT_EQ(cell->buyButton()->isEnabled(), !c.locked) << c.unlock << "/" << c.vip;
        EXPECT_EQ(cell->lockLabel()->getString(), c.text) << c.unlock << "/" << c.vip;
        // The badge follows the row's VIP level and not the lock: {40, 0} is locked without a
        // badge.
        EXPECT_EQ(cell->vipBadge()->isVisible(), c.vip > 0);
    }
}

TEST_F(SecondDecorationTest, AVipSeesEightyPercentOfAGoldPriceAndPaysItButIsCheckedOnTheWhole) {
    Global* hub = Global::instance();
    hub->ownPlayer.vip = 1;
    UIItemIconCellLayer* gold = cellFor(row("ch_gold"));
    EXPECT_EQ(gold->priceLabel()->getString(), "25");
    EXPECT_TRUE(gold->vipPriceLabel()->isVisible());
    EXPECT_TRUE(gold->vipSprite()->isVisible());
    // 80 percent of 25 is 20. The full price stays on its own label beside it.
    EXPECT_EQ(gold->vipPriceLabel()->getString(), "20");
    // When the VIP price shows, the price's picture and label sit at the two marker nodes of the
    // layout.
    EXPECT_EQ(gold->priceSprite()->getPosition(), gold->position1()->getPosition());
    EXPECT_EQ(gold->priceLabel()->getPosition(), gold->position2()->getPosition());
    // A coins price never shows the VIP price.
    hub->ownPlayer.vip = 5;
    UIItemIconCellLayer* coins = cellFor(row("ch_coin"));
    EXPECT_FALSE(coins->vipPriceLabel()->isVisible());
    EXPECT_FALSE(coins->vipSprite()->isVisible());

    hub->ownPlayer.vip = 1;
    watch("MsgCommand_CASH_NOTENOUGH");
    // 24 would cover the discounted 20 but not the full 25, so the purchase is refused: one notice
    // is posted and nothing is booked.
    bar->availableGold = 24;
    gold->onBuyBtnClicked(nullptr);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(bar->pendingGold, 0);
    // 25 just covers the full price, yet 20 is booked, which leaves 5 available. The count of
    // posts stays at one, so this purchase raised no notice.
    bar->availableGold = 25;
    gold->onBuyBtnClicked(nullptr);
    EXPECT_EQ(bar->pendingGold, -20);
    EXPECT_EQ(bar->availableGold, 5);
    EXPECT_EQ(bar->pendingLuxury, 2);
    EXPECT_EQ(posts().size(), 1u);
}

TEST_F(SecondDecorationTest, TheDiscountBadgeShowsOnGoldRowsOnly) {
    // A new cell is made after each change of the flag, since the badge is checked on a cell that
    // has just been given its row.
    Global::instance()->shopDiscountOn = true;
    EXPECT_TRUE(cellFor(row("ch_gold"))->saleBadge()->isVisible());
    EXPECT_FALSE(cellFor(row("ch_coin"))->saleBadge()->isVisible());
    Global::instance()->shopDiscountOn = false;
    EXPECT_FALSE(cellFor(row("ch_gold"))->saleBadge()->isVisible());
}

TEST_F(SecondDecorationTest, ShortCoinsRefuseWithABoxExceptInTheGuideAndTheShownWallIsRefusedSilently) {
    // The chair costs 200, so 199 is one coin short.
    bar->availableCoins = 199;
    engine::RefPtr<UIItemIconCellLayer> chair(cellFor(row("ch_coin")));  // held over the frames
    const std::size_t items = Global::instance()->itemObjectLayer->items().size();
    chair->onBuyBtnClicked(nullptr);
    step(1.0f / 60);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"钞票不足"});
    EXPECT_EQ(bar->pendingCoins, 0);
    // The refusal comes before any item is made: the item layer holds as many as before.
    EXPECT_EQ(Global::instance()->itemObjectLayer->items().size(), items);

    Global::instance()->inGuide = true;
    chair->onBuyBtnClicked(nullptr);
    step(1.0f / 60);
    // In the guide the player still sees the box, the second one now on the scene, but the
    // purchase goes through. 200 coins are booked and the chair is added.
    EXPECT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(bar->pendingCoins, -200);
    EXPECT_EQ(Global::instance()->itemObjectLayer->items().size(), items + 1);
    Global::instance()->inGuide = false;

    // With 5000 coins there is no shortage, so the refusal below comes from the wall already being
    // shown. It adds no box, books nothing and leaves no pending wall.
    bar->availableCoins = 5000;
    cellFor(row("wa_shown"))->onBuyBtnClicked(nullptr);
    step(1.0f / 60);
    EXPECT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(bar->pendingCoins, -200);
    EXPECT_EQ(Global::instance()->gameMap->getPendingWall(), nullptr);
}

// ---- the bar ----

TEST_F(SecondDecorationTest, TheBarShowsTheStartAndBooksVipGoldAtEightyPercent) {
    EXPECT_EQ(bar->coinsLabel()->getString(), "5000");
    // Mode 2 holds while the bar is open; the tests that leave the bar find it back at 0.
    EXPECT_EQ(Global::instance()->clubMode, 2);
    // The cut is the same for VIP 1 and VIP 3 and applies to gold coming back too: 33 gives 26.4,
    // which is booked as 26.
    struct Case {
        int vip, amount, booked;
    } cases[] = {{0, -50, -50}, {1, -50, -40}, {3, -25, -20}, {1, 33, 26}};
    for (const Case& c : cases) {
        Global::instance()->ownPlayer.vip = c.vip;
        // Bookings add up from case to case, so the test compares differences instead of totals.
        // Pending and available gold must move by the same amount.
        const int pending = bar->pendingGold, available = bar->availableGold;
        bar->setTempGold(c.amount);
        EXPECT_EQ(bar->pendingGold - pending, c.booked) << c.vip << " " << c.amount;
        EXPECT_EQ(bar->availableGold - available, c.booked) << c.vip << " " << c.amount;
    }
    bar->setTempMoney(-120);
    EXPECT_EQ(bar->coinsChangeLabel()->getString(), "-120");
    EXPECT_EQ(bar->coinsChangeLabel()->getColor(), engine::Color3B(255, 0, 0));
    // The amount cancels the earlier -120. A net change of zero is written without a sign and in
    // green, so red is kept for a loss.
    bar->setTempMoney(120);
    EXPECT_EQ(bar->coinsChangeLabel()->getString(), "0");
    EXPECT_EQ(bar->coinsChangeLabel()->getColor(), engine::Color3B(0, 255, 0));
    bar->setTempCostlyDegree(4);
    EXPECT_EQ(bar->luxuryChangeLabel()->getString(), "+4");
}

TEST_F(SecondDecorationTest, OkWithoutChangesLeavesAtOnceForTheNewerMainMenu) {
    // The bar leaves the club during this test, and the reference keeps it valid for the check of
    // its parent.
    engine::RefPtr<UIFitmentRootLayer> keep(bar);
    bar->onOkBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(1.0f / 60);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_TRUE(childrenOf<MsgBoxByFitment>(director()->getRunningScene()).empty());
    EXPECT_TRUE(childrenOf<MsgBoxBySec>(director()->getRunningScene()).empty());
    EXPECT_EQ(childrenOf<UINewMainGameMenuLayer>(club).size(), 1u);
    EXPECT_EQ(Global::instance()->clubMode, 0);
}

TEST_F(SecondDecorationTest, AMisplacedItemKeepsDecorateModeOpen) {
    ItemObject* chair = ItemObject::create();
    // The new chair has been given no place on the floor and already counts among the moved items,
    // which is what makes okLogic refuse.
    chair->initialize(*row("ch_coin"), false);
    ASSERT_GT(Global::instance()->movedItems->count(), 0u);
    // okLogic is called directly, so no question stands between the call and the check of the
    // furniture.
    bar->okLogic();
    step(1.0f / 60);
    EXPECT_EQ(bar->getParent(), club);
    EXPECT_EQ(Global::instance()->clubMode, 2);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"家具摆放不正确"});
    // Cancelling is still possible with a misplaced item: it empties the moved items and leaves
    // decorate mode.
    bar->cancelLogic();
    EXPECT_EQ(Global::instance()->movedItems->count(), 0u);
    EXPECT_EQ(Global::instance()->clubMode, 0);
}

TEST_F(SecondDecorationTest, PendingChangesAskFirstOutsideTheGuideAndTheBoxsOkLeaves) {
    // Ten coins pending are enough to count as a change.
    bar->setTempMoney(-10);
    engine::RefPtr<UIFitmentRootLayer> keep(bar);
    bar->onOkBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(1.0f / 60);
    std::vector<MsgBoxBySec*> asks = childrenOf<MsgBoxBySec>(director()->getRunningScene());
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->getMessageLabel()->getString(), "夜店格局发生改变，是否需要保存？");
    // The question alone changes nothing: the bar stays in the club until it is answered.
    EXPECT_EQ(bar->getParent(), club);
    asks[0]->on_btn_OK(nullptr, engine::kControlEventTouchUpInside);
    step(1.0f / 60);
    EXPECT_EQ(bar->getParent(), nullptr);
    // Leaving with changes brings up a MsgBoxByFitment, which does not appear when there was
    // nothing to save.
    EXPECT_EQ(childrenOf<MsgBoxByFitment>(director()->getRunningScene()).size(), 1u);
    EXPECT_EQ(Global::instance()->clubMode, 0);
}

TEST_F(SecondDecorationTest, InTheGuideOkAndCancelSkipTheQuestion) {
    Global::instance()->inGuide = true;
    bar->setTempMoney(-10);
    engine::RefPtr<UIFitmentRootLayer> keep(bar);
    // With ten coins pending this would be a change to ask about, but in the guide the bar leaves
    // at once.
    bar->onCancelBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(1.0f / 60);
    EXPECT_TRUE(childrenOf<MsgBoxBySec>(director()->getRunningScene()).empty());
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(Global::instance()->clubMode, 0);
}

// ---- the shop ----

TEST_F(SecondDecorationTest, TheShopOpensOnWallsWithEightCategoryButtons) {
    UIFitmentBuyLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Global::instance()->fitmentBuyShown);
    std::vector<UIItemButtonNode*> buttons = childrenOf<UIItemButtonNode>(shop->getCategoryView()->getContainer());
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(shop->getCurrentItemButtonNode(), buttons[0]);
    // The button of the category on show is disabled, so the same list cannot be chosen again.
    EXPECT_FALSE(buttons[0]->getButton()->isEnabled());
    EXPECT_EQ(shop->getCategory(), 0);
    // Cells are made by the shop's updates and not when it opens, so time has to pass before the
    // two walls are there.
    step(0.02f);
    EXPECT_EQ(cells(shop).size(), 2u);
    // While the shop is in view the bar's buttons are inert; its close button only hides it.
    bar->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(childrenOf<UIFitmentBuyLayer>(club).size(), 1u);
    shop->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(Global::instance()->fitmentBuyShown);
    // Hiding moves the shop far off screen and keeps it as a child of the club. The next tap on
    // the buy button brings the same shop back to shopPosition instead of making a second one.
    EXPECT_EQ(shop->getPosition(), engine::Point(-3000, -3000));
    bar->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(shop->getPosition(), bar->shopPosition);
    EXPECT_EQ(childrenOf<UIFitmentBuyLayer>(club).size(), 1u);
}

TEST_F(SecondDecorationTest, RowsOfTwoFillAtLeastOneViewAndLoadSixCellsAStep) {
    UIFitmentBuyLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const float view = shop->getGridView()->getViewSize().height;
    // Three rows of cells fill the view exactly.
    const float rowHeight = view / 3;
    // Two cells share a row and an odd one takes a row of its own, so 13 cells need 7 rows and 5
    // need 3. Shorter lists are raised to the three rows of the view: 2 cells need one row but get
    // three.
    struct Case {
        int index;
        std::size_t rows;
        float contentRows;
    } cases[] = {{7, 5, 3}, {0, 2, 3}, {3, 13, 7}, {6, 8, 4}, {1, 1, 3}};
    for (const Case& c : cases) {
        shop->createItemCell(c.index);
        EXPECT_TRUE(cells(shop).empty()) << c.index;
        // The height is known before any cell exists, because it comes from the number of rows on
        // sale.
        EXPECT_FLOAT_EQ(shop->getContentHeight(), c.contentRows * rowHeight) << c.index;
        // The new list starts at its top.
        EXPECT_FLOAT_EQ(shop->getGridView()->getContentOffset().y, -(shop->getContentHeight() - view)) << c.index;
        shop->update(0.01f);
        EXPECT_EQ(cells(shop).size(), std::min<std::size_t>(6, c.rows)) << c.index;
        // The longest list, 13 cells, is complete after three updates: 6, 12, 13. The remaining
        // updates show that nothing is added twice.
        for (int i = 0; i < 5; ++i) shop->update(0.01f);
        EXPECT_EQ(cells(shop).size(), c.rows) << c.index;
        EXPECT_FALSE(shop->isLoading());
    }
}

TEST_F(SecondDecorationTest, ACategoryButtonSwitchesTheListAndAnEmptyTypeStopsLoading) {
    UIFitmentBuyLayer* shop = openShop();
    std::vector<UIItemButtonNode*> buttons = childrenOf<UIItemButtonNode>(shop->getCategoryView()->getContainer());
    ASSERT_EQ(buttons.size(), 8u);
    buttons[3]->onClicked();
    EXPECT_EQ(shop->getCurrentItemButtonNode(), buttons[3]);
    // The two buttons swap: the one left behind can be tapped again and the new one cannot.
    EXPECT_TRUE(buttons[0]->getButton()->isEnabled());
    EXPECT_FALSE(buttons[3]->getButton()->isEnabled());
    EXPECT_EQ(shop->getCategory(), 3);
    shop->update(0.01f);
    EXPECT_EQ(cells(shop).size(), 6u);
    // A type with nothing on sale: the dance rows do not go on loading into the empty grid.
    ASSERT_TRUE(loadConfig(R"({"build": []})"));
    // With an empty table the switch itself ends the loading. The six cells of the earlier
    // category are gone and further updates bring none.
    shop->createItemCell(4);
    EXPECT_FALSE(shop->isLoading());
    for (int i = 0; i < 3; ++i) shop->update(0.01f);
    EXPECT_TRUE(cells(shop).empty());
}

TEST_F(SecondDecorationTest, InTheGuideTheSixthChairIsTaggedAndLoadingStops) {
    // The guide is on before the shop opens, so the whole loading runs under its rules.
    Global::instance()->inGuide = true;
    UIFitmentBuyLayer* shop = openShop();
    shop->createItemCell(UIFitmentBuyLayer::kGuideCategory);
    // Four updates could bring up to 24 cells at six a step, yet the list stops at six.
    for (int i = 0; i < 4; ++i) shop->update(0.01f);
    std::vector<UIItemIconCellLayer*> chairs = cells(shop);
    ASSERT_EQ(chairs.size(), 6u);
    EXPECT_EQ(chairs[5]->getTag(), UIFitmentBuyLayer::kGuideCellTag);
    // The literal 100 pins the value of the tag, so changing the constant makes this fail.
    EXPECT_EQ(shop->getListContainer()->getChildByTag(100), chairs[5]);
    EXPECT_FALSE(shop->isLoading());
    // The guide buys it directly: the shop hides for placing.
    chairs[5]->onBuyBtnClicked(nullptr);
    EXPECT_FALSE(Global::instance()->fitmentBuyShown);
    EXPECT_EQ(bar->pendingCoins, -10);
}

TEST_F(SecondDecorationTest, ATaskJumpOpensOnTheRowsCategoryAndPointsAtIt) {
    // This must be set before the shop opens: the shop then makes no category buttons and waits
    // for setButtonByTask to choose the list.
    bar->openedForTask = true;
    UIFitmentBuyLayer* shop = openShop();
    EXPECT_TRUE(childrenOf<UIItemButtonNode>(shop->getCategoryView()->getContainer()).empty());
    shop->setButtonByTask(row("ch_f3"));
    EXPECT_EQ(shop->getCategory(), 6);
    EXPECT_FALSE(bar->scrollListToTop);
    // The eight rows of this category take two updates, so the wanted cell has been loaded
    // whatever its place in the list.
    for (int i = 0; i < 4; ++i) shop->update(0.01f);
    int hands = 0;
    for (UIItemIconCellLayer* cell : cells(shop)) {
        if (!cell->isHandShown()) continue;
        ++hands;
        // The hand is matched by the row's code and must appear on one cell alone.
        EXPECT_EQ(cell->getConfig()->code, "ch_f3");
        EXPECT_NE(cell->getChildByTag(UIItemIconCellLayer::kHandTag), nullptr);
    }
    EXPECT_EQ(hands, 1);
    // Closing (the bar's OK or cancel) takes the shop away and frees the bar's buttons.
    engine::RefPtr<UIFitmentBuyLayer> keep(shop);
    // Unlike the close button, which only hides the shop, this removes it from the club and resets
    // the task flag as well.
    shop->close();
    EXPECT_EQ(shop->getParent(), nullptr);
    EXPECT_FALSE(bar->openedForTask);
    EXPECT_FALSE(Global::instance()->fitmentBuyShown);
}

TEST_F(SecondDecorationTest, TheWarehouseOpensOnTheClubAndBooksAUsedItemsLuxury) {
    Building* chair = new Building();
    chair->autorelease();
    chair->id = 77;
    chair->code = "ch_coin";
    chair->pack = 1;
    chair->config = *row("ch_coin");  // luxury 3
    // The item goes straight into the list the warehouse shows, so no purchase is needed and the
    // bar's pending amounts start untouched.
    Global::instance()->itemObjectManager->storageList->addObject(chair);
    bar->onStorageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    UIStorageLayer* depot = Global::instance()->storageLayer;
    ASSERT_NE(depot, nullptr);
    EXPECT_EQ(depot->getParent(), club);
    ASSERT_EQ(depot->getIcons()->count(), 1u);
    auto* icon = static_cast<UIStorageItemIconLayer*>(depot->getIcons()->objectAtIndex(0));
    engine::ControlButton* use = nullptr;
    // The button is found by its title among the icon's children. If that text changes, the search
    // ends with null and the assertion below stops the test.
    for (engine::Node* child : icon->getChildren())
        if (auto* b = dynamic_cast<engine::ControlButton*>(child);
            b && b->getTitleForState(engine::kControlStateNormal) == "使用")
            use = b;
    ASSERT_NE(use, nullptr);
    icon->onUseButtonClicked(use, engine::kControlEventTouchUpInside);
    EXPECT_EQ(bar->pendingLuxury, 3);
    EXPECT_EQ(bar->luxuryChangeLabel()->getString(), "+3");
    // The window goes away during the next frame, so it is looked for only after a step.
    step(1.0f / 60);
    EXPECT_EQ(Global::instance()->storageLayer, nullptr) << "a use closes the window";
    // Its close button takes it away as well.
    bar->onStorageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(Global::instance()->storageLayer, nullptr);
    Global::instance()->storageLayer->onClosedBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(1.0f / 60);
    EXPECT_EQ(Global::instance()->storageLayer, nullptr);
}

TEST_F(SecondDecorationTest, TheCellCacheHoldsEveryRowOnSaleOfEachCategory) {
    engine::RefPtr<UIFitmentOptimize> cache(UIFitmentOptimize::create());
    // These are the same counts the shop's own loading reaches: 2, 1, 13, 8 and 5 for categories
    // 0, 1, 3, 6 and 7.
    const unsigned int counts[UIFitmentOptimize::kCategories] = {2, 1, 1, 13, 7, 6, 8, 5};
    for (int i = 0; i < UIFitmentOptimize::kCategories; ++i) {
        ASSERT_NE(cache->cellsOf(i), nullptr);
        EXPECT_EQ(cache->cellsOf(i)->count(), counts[i]) << UIFitmentBuyLayer::typeOf(i);
    }
    // An index past the last category gives null here and an empty type name from the shop.
    EXPECT_EQ(cache->cellsOf(8), nullptr);
    EXPECT_EQ(UIFitmentBuyLayer::typeOf(8), "");
    UIFitmentBuyLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    engine::Array* list = engine::Array::create();
    // The rows of the named type are put into the caller's array.
    shop->initData(list, "sound");
    EXPECT_EQ(list->count(), 7u);

    // The cache path: the chairs' cells placed two rows at a time, the first tagged for the guide.
    shop->createItemCell(6);
    // The cells are taken for the current category, so createItemCell(6) has to come first; it
    // yields the eight cells of that category.
    shop->setCopyData(cache.get());
    ASSERT_EQ(shop->getCachedCells()->count(), 8u);
    shop->loadItemObject(2);
    std::vector<UIItemIconCellLayer*> placed = cells(shop);
    ASSERT_EQ(placed.size(), 4u);
    // On this path the guide's tag goes to the first cell, whereas the step by step loading tags
    // the sixth.
    EXPECT_EQ(placed[0]->getTag(), UIFitmentBuyLayer::kGuideCellTag);
    EXPECT_NE(placed[1]->getTag(), UIFitmentBuyLayer::kGuideCellTag);
    // The second call carries on after the four cells already placed and ends at the eight cached
    // ones.
    shop->loadItemObject(3);
    EXPECT_EQ(cells(shop).size(), 8u);
}

TEST_F(SecondDecorationTest, TheShopsSheetsLoadOnTheCallingThread) {
    const std::string dir = files.writable();
    engine::FileUtils* io = engine::FileUtils::getInstance();
    for (const char* sheet : {"wujianicon", "zhuangxiu"}) {
        // Each sheet gets a frame name of its own, so the checks at the end tell which of the two
        // was loaded.
        const std::string frame = std::string(sheet) + "_a.png";
        ASSERT_TRUE(io->writeFileAtomically(dir + sheet + ".png", testsupport::pngBytes(20, 20)));
        ASSERT_TRUE(io->writeFileAtomically(
            dir + sheet + ".plist",
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" + frame +
                "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>"
                "<key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict></dict><key>metadata"
                "</key><dict><key>format</key><integer>2</integer></dict></dict></plist>"));
    }
    // Both pictures and their frame lists are written before the shop opens, so start finds them.
    UIFitmentBuyLayer* shop = openShop();
    shop->start();
    // Nothing to wait for: the frames are there when start returns.
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("wujianicon_a.png"));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("zhuangxiu_a.png"));
}

TEST_F(SecondDecorationTest, ATapOnACellScrolledOutOfViewIsIgnored) {
    UIFitmentBuyLayer* shop = openShop();
    shop->createItemCell(3);
    // Three updates bring all 13 cells: six, six and one.
    for (int i = 0; i < 3; ++i) shop->update(0.01f);
    std::vector<UIItemIconCellLayer*> list = cells(shop);
    ASSERT_EQ(list.size(), 13u);
    // The list shows its top: the last row lies below the view.
    list.back()->onBuyBtnClicked(list.back()->buyButton());
    EXPECT_EQ(bar->pendingCoins, 0);
    EXPECT_TRUE(Global::instance()->fitmentBuyShown);
    // The first cell is inside the view, so the same call books its 10 coins and hides the shop.
    list.front()->onBuyBtnClicked(list.front()->buyButton());
    EXPECT_EQ(bar->pendingCoins, -10);
    EXPECT_FALSE(Global::instance()->fitmentBuyShown);
}
