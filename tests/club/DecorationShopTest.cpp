// The decoration shop: categories and the luxury filter, cells loaded eight a tick, prices, locks and the
// VIP mark, the task jump's line and arrow, the category and offsets of a reopened shop, and buying.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/Building.h"
#include "club/Door.h"
#include "club/FitmentBuyItemCellWin.h"
#include "club/FitmentBuyTip.h"
#include "club/FitmentBuyWin.h"
#include "club/FitmentItemButtonWin.h"
#include "club/FitmentRootWin.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "data/ConfigLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "login/LoadingWaitWin.h"
#include "shell/hub/RootWin.h"
#include "support/ClubFixture.h"

namespace {

// Walls, floors and doors, eight chairs under the normal filter (luxury 0 and 2) and two under luxury (1
// and 2), nine ornaments (the list scrolls) and one ornament off sale.
const char* kShopBundle = R"({
  "build": [
    {"code": "wa_a", "type": "wall", "skincode": "sk_wa01", "icon": "ic_wa01", "price": "60", "sellPrice": "30", "buytype": "0", "degree": "4", "sale": "1", "unlock": "1"},
    {"code": "wa_b", "type": "wall", "skincode": "sk_wa02", "icon": "ic_wa02", "price": "20", "sellPrice": "8", "buytype": "1", "degree": "6", "sale": "1", "unlock": "1"},
    {"code": "fl_a", "type": "floor", "skincode": "sk_fl01", "icon": "ic_fl01", "price": "100", "sellPrice": "40", "buytype": "0", "degree": "5", "sale": "1"},
    {"code": "do_a", "type": "door", "skincode": "sk_do01", "icon": "ic_do01", "price": "50", "sellPrice": "10", "buytype": "0", "degree": "2", "sale": "1"},
    {"code": "ch1", "type": "chair", "skincode": "sk_ch01", "icon": "ic_ch01", "price": "300", "sellPrice": "90", "buytype": "0", "degree": "5", "sale": "1", "luxury": "0", "width": "1", "height": "1"},
    {"code": "ch2", "type": "chair", "skincode": "sk_ch02", "icon": "ic_ch02", "price": "18", "sellPrice": "5", "buytype": "1", "degree": "9", "sale": "1", "luxury": "1", "width": "1", "height": "1"},
    {"code": "ch3", "type": "chair", "skincode": "sk_ch03", "icon": "ic_ch03", "price": "9999", "buytype": "0", "sale": "1", "luxury": "2"},
    {"code": "ch4", "type": "chair", "skincode": "sk_ch04", "icon": "ic_ch04", "price": "10000", "buytype": "0", "sale": "1", "luxury": "0"},
    {"code": "ch5", "type": "chair", "skincode": "sk_ch05", "icon": "ic_ch05", "price": "25000", "buytype": "1", "sale": "1", "luxury": "0", "unlock": "8"},
    {"code": "ch6", "type": "chair", "skincode": "sk_ch06", "icon": "ic_ch06", "price": "40", "buytype": "1", "sale": "1", "luxury": "0", "vip": "2"},
    {"code": "ch7", "type": "chair", "skincode": "sk_ch07", "icon": "ic_ch07", "price": "40", "buytype": "1", "sale": "1", "luxury": "0", "unlock": "99", "vip": "3"},
    {"code": "ch8", "type": "chair", "skincode": "sk_ch08", "icon": "ic_ch08", "price": "40", "buytype": "0", "sale": "1", "luxury": "0"},
    {"code": "ch9", "type": "chair", "skincode": "sk_ch08", "icon": "ic_ch08", "price": "40", "buytype": "0", "sale": "1", "luxury": "0"},
    {"code": "or1", "type": "ornament", "skincode": "sk_or01", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or2", "type": "ornament", "skincode": "sk_or02", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or3", "type": "ornament", "skincode": "sk_or03", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or4", "type": "ornament", "skincode": "sk_or04", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or5", "type": "ornament", "skincode": "sk_or05", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or6", "type": "ornament", "skincode": "sk_or06", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or7", "type": "ornament", "skincode": "sk_or07", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or8", "type": "ornament", "skincode": "sk_or08", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or9", "type": "ornament", "skincode": "sk_or08", "price": "10", "buytype": "0", "sale": "1"},
    {"code": "or_off", "type": "ornament", "skincode": "sk_or08", "price": "10", "buytype": "0", "sale": "0"}
  ],
  "lang": [
    {"code": "ch1", "name": "皮沙发", "desc": "舒服的沙发"},
    {"code": "wa_b", "name": "霓虹墙纸", "desc": "霓虹风格"}
  ]
})";

// Positions in the shop's category column, as passed to getCategoryButton. The same numbers appear
// in shop->category and, as text, under "index" in the data a closed shop leaves behind, so
// renumbering the categories touches those checks too.
constexpr int kChair = 6, kOrnament = 7;

// Each test starts in decorate mode with the shop still shut. A test opens the shop through the
// decorate window, picks a category, runs ticks until the cells exist, and then drives a cell and
// its tip by calling their touch handlers directly. The results are read back from the window's
// pending sums, the item manager and the global pointers. Cells don't exist right after a category
// press, so loadAll or a step has to come before any look at them.
class DecorationShopTest : public ClubFixture {
protected:
    // The order matters: the club is stored before openWindow, which uses it as the parent. Level
    // 30 and VIP 3 open every row in the bundle except ch7, which asks for level 99.
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(kShopBundle));
        Global* hub = Global::instance();
        hub->ownPlayer.res.level = 30;
        hub->ownPlayer.vip = 3;
        hub->ownPlayer.res.coins = 5000;
        hub->ownPlayer.res.cash = 3000;
        club = showClub();
        openWindow();
    }
    void TearDown() override {
        // The observers are registered under the address of m_keeper, which dies with the fixture.
        // They are taken out here so that a later post can't reach a target that is gone.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_keeper);
        ClubFixture::TearDown();
    }
    // Also called in the middle of a test to start a second decorate mode, in which case it
    // replaces the window pointer. When it fails during SetUp, the test body doesn't run.
    void openWindow() {
        window = dynamic_cast<FitmentRootWin*>(
            Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club));
        ASSERT_NE(window, nullptr);
        window->initData();
    }
    // Opens the shop inside the current decorate window. With jump set, row is the piece the shop
    // must lead to; without it the shop opens on the remembered category, or on "wall" if there is
    // none. The shop is fetched from the global pointer because createBuyWin's own result isn't
    // used.
    FitmentBuyWin* openShop(bool jump = false, const BuildConfig* row = nullptr) {
        window->createBuyWin(jump, row);
        return Global::instance()->fitmentBuyWin;
    }
    // The frame around the shop, found by its tag under the decorate window. It is null once the
    // shop has been closed, which is how the tests tell a purchase that went through from one that
    // was refused.
    RootWin* shopFrame() const { return dynamic_cast<RootWin*>(window->getChildByTag(FitmentRootWin::kBuyFrameTag)); }
    // A snapshot of the cells present now, so it has to be taken again after a tick, a category
    // press or a change of filter.
    static std::vector<FitmentBuyItemCellWin*> cells(FitmentBuyWin* shop) {
        return childrenOf<FitmentBuyItemCellWin>(shop->getItemContainer());
    }
    // Gives null when the row isn't in the current category or filter, or when its cell hasn't
    // been loaded yet.
    static FitmentBuyItemCellWin* cellOf(FitmentBuyWin* shop, const std::string& code) {
        for (FitmentBuyItemCellWin* cell : cells(shop))
            if (cell->getRow().code == code) return cell;
        return nullptr;
    }
    // Runs the shop's own load ticks until it clears its loading flag. The limit of 20 ticks is
    // ample at eight cells each (nine ornaments need two) and keeps a flag that never clears from
    // hanging the test.
    static void loadAll(FitmentBuyWin* shop) {
        for (int i = 0; i < 20 && shop->loading; ++i) step(FitmentBuyWin::kLoadInterval);
    }
    // Sorted, so that comparisons check which rows are listed and not their order. A null array
    // gives an empty list. The elements must be BuildConfig, as the cast isn't checked.
    static std::vector<std::string> codes(const engine::Array* rows) {
        std::vector<std::string> out;
        for (unsigned int i = 0; rows && i < rows->count(); ++i)
            out.push_back(static_cast<const BuildConfig*>(rows->objectAtIndex(i))->code);
        std::sort(out.begin(), out.end());
        return out;
    }
    // A full press on the cell: touch down first, then release inside. This opens the tip and buys
    // nothing; the purchase is a second press, on the tip's own button.
    static void tap(FitmentBuyItemCellWin* cell) {
        cell->onBuyBtnClicked(nullptr, engine::kControlEventTouchDown);
        cell->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
    // Null means that no tip is open on this cell, which the touch test uses as its proof of
    // closing.
    static FitmentBuyTip* tipOf(FitmentBuyItemCellWin* cell) {
        std::vector<FitmentBuyTip*> tips = childrenOf<FitmentBuyTip>(cell);
        return tips.empty() ? nullptr : tips.back();
    }
    static const BuildConfig* row(const char* code) { return ConfigLogic::create()->getBuildConfigByCode(code); }
    // Looks through all message boxes under the running scene, so a box left from an earlier step
    // counts as well. The texts looked for in one test therefore have to differ from case to case.
    bool anyBoxSays(const std::string& text) const {
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            if (textOf(box) == text) return true;
        return false;
    }
    static ItemObjectManager* tracker() { return Global::instance()->itemObjectManager; }
    // Starts counting the posts of a notification and returns an index into m_counts, not the
    // count itself. Counting runs on until TearDown, so callers note the value before an action
    // and compare afterwards.
    int postsOf(const char* name) {
        // The counter is shared by the lambda and m_counts, so it stays valid when the vector
        // grows and moves its elements.
        auto count = std::make_shared<int>(0);
        engine::NotificationCenter::getInstance()->addObserver(&m_keeper, name, [count](engine::Ref*) { ++*count; });
        m_counts.push_back(count);
        return static_cast<int>(m_counts.size()) - 1;
    }

    GameScene* club = nullptr;
    FitmentRootWin* window = nullptr;
    // Serves only as an identity for the observers, so that one removeAllObservers call drops
    // everything postsOf registered.
    struct Keeper : engine::Ref {};
    Keeper m_keeper;
    std::vector<std::shared_ptr<int>> m_counts;
};

}  // namespace

TEST_F(DecorationShopTest, CategoriesAndTheFilterKeepTheirRows) {
    FitmentBuyWin* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shopFrame(), nullptr);
    EXPECT_EQ(shopFrame()->getContent(), shop);
    for (int i = 0; i < FitmentBuyWin::kCategoryCount; ++i) {
        // No shop tick has run yet, so the category buttons have to be there as soon as the shop
        // opens, unlike the cells.
        FitmentItemButtonWin* button = shop->getCategoryButton(i);
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->getMode(), 0);
    }
    // "wall" is pressed on entering: disabled, its mark shown.
    EXPECT_EQ(shop->category, 0);
    EXPECT_FALSE(shop->getCategoryButton(0)->getMenuButton()->isEnabled());
    EXPECT_TRUE(shop->getCategoryButton(0)->getChooseMark()->isVisible());
    EXPECT_EQ(codes(shop->rows.get()), (std::vector<std::string>{"wa_a", "wa_b"}));

    // A press moves the selection: the previous button becomes usable again and loses its mark, so
    // just one category is chosen at a time.
    shop->getCategoryButton(kChair)->press();
    EXPECT_TRUE(shop->getCategoryButton(0)->getMenuButton()->isEnabled());
    EXPECT_FALSE(shop->getCategoryButton(0)->getChooseMark()->isVisible());
    EXPECT_EQ(shop->getCurrentItemButtonNode(), shop->getCategoryButton(kChair));
    struct Case {
        int filter;
        std::vector<std::string> rows;
    };
    // Luxury comes first because the shop opens on the normal filter, so each case really changes
    // the list. ch3 has luxury 2 and belongs to both lists.
    const Case cases[] = {
        {1, {"ch2", "ch3"}},                                            // luxury 1 and 2
        {0, {"ch1", "ch3", "ch4", "ch5", "ch6", "ch7", "ch8", "ch9"}},  // luxury 0 and 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        if (c.filter == 1) shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
        else shop->on_btn_NormalDecorate(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(shop->getLuxuryType(), c.filter);
        EXPECT_EQ(codes(shop->rows.get()), c.rows);
        // The button of the active filter is disabled and the other one enabled, so a player can
        // only switch to the filter that isn't on.
        EXPECT_EQ(shop->getNormalButton()->isEnabled(), c.filter == 1);
        EXPECT_EQ(shop->getLuxuryButton()->isEnabled(), c.filter == 0);
        loadAll(shop);
        // Luxury loads 2 cells and normal then loads 8. Cells left over from the first list would
        // make it 10.
        EXPECT_EQ(cells(shop).size(), c.rows.size());  // the previous filter's cells are gone
    }
    // Off sale rows never show; a press with the luxury filter on keeps it.
    shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
    shop->getCategoryButton(kOrnament)->press();
    // The ornaments in the bundle carry no luxury value and count as normal, so the luxury filter
    // leaves this category empty. An empty list must not start loading, or the flag would stay up
    // with nothing to load.
    EXPECT_TRUE(codes(shop->rows.get()).empty());
    EXPECT_FALSE(shop->loading);
    loadAll(shop);
    EXPECT_TRUE(cells(shop).empty());
    shop->on_btn_NormalDecorate(nullptr, engine::kControlEventTouchUpInside);
    // The bundle has ten ornaments, and or_off is dropped for its sale value of 0.
    EXPECT_EQ(shop->rows->count(), 9u);
}

TEST_F(DecorationShopTest, CellsLoadEightATickAndTheListScrollsOnlyAboveEight) {
    FitmentBuyWin* shop = openShop();
    shop->getCategoryButton(kOrnament)->press();
    // The press only prepares the rows. Cells come with the ticks: 0 at first, 8 after one tick, 9
    // after the second, which also ends the loading.
    EXPECT_TRUE(cells(shop).empty());
    EXPECT_TRUE(shop->loading);
    step(FitmentBuyWin::kLoadInterval);
    EXPECT_EQ(cells(shop).size(), 8u);
    step(FitmentBuyWin::kLoadInterval);
    ASSERT_EQ(cells(shop).size(), 9u);
    EXPECT_FALSE(shop->loading);
    EXPECT_TRUE(shop->getItemList()->isTouchEnabled());

    // Three lines of four; the first line at the top of the content, the left two columns tip rightwards.
    const float w = shop->columnWidth, h = shop->rowHeight;
    // The content is never lower than the visible area, so a short list can still be aligned to
    // the top.
    EXPECT_FLOAT_EQ(shop->contentHeight, std::max(3 * h, shop->getItemList()->getViewSize().height));
    std::vector<FitmentBuyItemCellWin*> all = cells(shop);
    ASSERT_EQ(all.size(), 9u);
    // After sorting by code, k is the piece's place in the shop, since or1 to or9 stand in that
    // order in the bundle.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->getRow().code < b->getRow().code; });
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(all[k]->getPositionX(), w * static_cast<float>(k % 4));
        EXPECT_FLOAT_EQ(all[k]->getPositionY(), shop->contentHeight - h * static_cast<float>(k / 4 + 1));
        EXPECT_EQ(all[k]->tipToRight, k % 4 < 2 ? 1 : 0);
    }
    // Exactly eight does not scroll.
    shop->getCategoryButton(kChair)->press();
    EXPECT_FALSE(shop->getItemList()->isTouchEnabled());
    // This offset puts the top edge of the content at the top edge of the view. An offset of 0
    // would show the bottom of the content instead.
    EXPECT_FLOAT_EQ(shop->getItemList()->getContentOffset().y,
                    shop->getItemList()->getViewSize().height - shop->contentHeight);
}

TEST_F(DecorationShopTest, CellsShowPricesMoneyVipMarksAndLocks) {
    struct Case {
        const char* code;
        int level, vip;
        const char* price;
        const char* lock;
        bool vipMark;
    };
    // Prices below 10000 are shown in full, and from there on in whole units of ten thousand,
    // rounded down: 25000 reads 2万. ch5 unlocks at level 8, so it is open at level 30 and locked
    // at 5. ch6 needs VIP 2 and keeps its VIP mark whether locked or not.
    const Case cases[] = {
        {"ch3", 30, 0, "9999", "", false},
        {"ch4", 30, 0, "1万", "", false},
        {"ch5", 30, 0, "2万", "", false},
        {"ch5", 5, 0, "2万", "8级解锁", false},
        {"ch6", 10, 0, "40", "vip2级解锁", true},
        {"ch7", 10, 0, "40", "vip3级解锁", true},  // both short: the VIP text wins
        {"ch6", 10, 2, "40", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " level " + std::to_string(c.level));
        // Level and VIP have to be set before setInfo, which works out the lock from them.
        Global::instance()->ownPlayer.res.level = c.level;
        Global::instance()->ownPlayer.vip = c.vip;
        // The cell is opened by itself under the club, without a shop around it, so setInfo alone
        // decides what it shows.
        auto* cell = dynamic_cast<FitmentBuyItemCellWin*>(
            Global::openSubUI(FitmentBuyItemCellWin::kLayoutFile, FitmentBuyItemCellWin::kClassName,
                              FitmentBuyItemCellWinLoader::loader(), club));
        ASSERT_NE(cell, nullptr);
        cell->setInfo(row(c.code));
        EXPECT_EQ(cell->getPriceLabel()->getString(), c.price);
        EXPECT_EQ(cell->getLockLabel()->getString(), c.lock);
        // An empty lock text stands for an open row. The text, the shade, canBuy and the tip's
        // button must all agree on this one answer.
        const bool locked = *c.lock != '\0';
        EXPECT_EQ(cell->canBuy(), !locked);
        EXPECT_EQ(cell->getLockShade()->isVisible(), locked);
        EXPECT_EQ(cell->getVipMark()->isVisible(), c.vipMark);
        EXPECT_FALSE(cell->getChooseMark()->isVisible());
        // A locked row's tip opens with its buy button disabled.
        tap(cell);
        FitmentBuyTip* tip = tipOf(cell);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->getBuyButton()->isEnabled(), !locked);
        EXPECT_EQ(tip->getPriceLabel()->getString(), c.price);
        // The tip is a child of the cell and goes with it, so nothing is left over for the next
        // case.
        cell->removeFromParentAndCleanup(true);
    }
    // The picture for 0 is named Cash, although rows with buytype 0 are paid from res.coins, and
    // the one for 1 is named Coins, although buytype 1 is paid from res.cash. Go by the number
    // here, not by the name.
    EXPECT_STREQ(FitmentBuyItemCellWin::moneyPicture(0), "img_Common_Cash.png");
    EXPECT_STREQ(FitmentBuyItemCellWin::moneyPicture(1), "img_Common_Coins.png");
}

TEST_F(DecorationShopTest, ATaskJumpPutsTheTargetLineAtTheTopWithTheArrow) {
    struct Case {
        const char* code;
        int linesBelow;
    };
    // Nine ornaments in three lines: or9 alone on the last line, or5 on the middle one, or1 on the first.
    for (const Case& c : {Case{"or9", 0}, Case{"or5", 1}, Case{"or1", 2}}) {
        SCOPED_TRACE(c.code);
        // The first case finds no open shop. Later ones close the previous shop and run a step so
        // that it is gone before the next opens.
        if (shopFrame()) {
            shopFrame()->close();
            step(0);
        }
        FitmentBuyWin* shop = openShop(true, row(c.code));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->category, kOrnament);
        EXPECT_EQ(shop->targetCode, c.code);
        // Were this flag set, the list would be asked to go to its top, which would contradict the
        // jump's own offset.
        EXPECT_FALSE(window->scrollListToTop);
        // The offset is where the bottom of the content lies in the view. or5 has one line below
        // it, so the top of its line is two row heights above that bottom; view height less 2 *
        // rowHeight brings it to the top of the view. or9, on the last line, needs only one row
        // height.
        const float y =
            shop->getItemList()->getViewSize().height - static_cast<float>(c.linesBelow + 1) * shop->rowHeight;
        EXPECT_FLOAT_EQ(window->listScrollOffset.y, y);
        EXPECT_FLOAT_EQ(shop->getItemList()->getContentOffset().y, y);
        EXPECT_FLOAT_EQ(shop->getCategoryList()->getContentOffset().y, 0);
        loadAll(shop);
        EXPECT_FLOAT_EQ(shop->getItemList()->getContentOffset().y, y);  // loading keeps the place
        // The child with tag 1000 is the arrow. It must sit on the target cell and on no other, so
        // every loaded cell is checked.
        for (FitmentBuyItemCellWin* cell : cells(shop))
            EXPECT_EQ(cell->getChildByTag(1000) != nullptr, cell->getRow().code == c.code) << cell->getRow().code;
    }
    // A jump to a chair or a bar first scrolls the category list.
    shopFrame()->close();
    step(0);
    FitmentBuyWin* shop = openShop(true, row("ch8"));
    EXPECT_FLOAT_EQ(shop->getCategoryList()->getContentOffset().y, -50);
    EXPECT_EQ(shop->category, kChair);
}

TEST_F(DecorationShopTest, AReopenedShopReturnsToItsCategoryAndOffsetsUntilDecoratingEnds) {
    FitmentBuyWin* shop = openShop();
    shop->getCategoryButton(kOrnament)->press();
    // Switching to luxury and back before loading shows that a filter change doesn't lose the
    // ornament category.
    shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
    shop->on_btn_NormalDecorate(nullptr, engine::kControlEventTouchUpInside);
    loadAll(shop);
    shop->getItemList()->setContentOffset(engine::Point(0, -123));
    shop->getCategoryList()->setContentOffset(engine::Point(0, -45));
    // The shop is closed with the luxury filter on, to show later that the filter isn't
    // remembered. The item offset is set again after the switch, so that -123 is surely what the
    // list stands at when it closes.
    shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
    shop->getItemList()->setContentOffset(engine::Point(0, -123));
    shopFrame()->close();
    step(0);
    EXPECT_EQ(Global::instance()->fitmentBuyWin, nullptr);
    // The memory belongs to the decorate window and so outlives the shop. Its values are kept as
    // text, which is why the offsets have six decimals.
    engine::Dictionary* memory = window->buyWinData.get();
    EXPECT_EQ(memory->valueForKey("index")->getString(), "7");
    EXPECT_EQ(memory->valueForKey("offset")->getString(), "-123.000000");
    EXPECT_EQ(memory->valueForKey("buttonOffset")->getString(), "-45.000000");

    shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->category, kOrnament);
    EXPECT_EQ(shop->getLuxuryType(), 0);  // the filter starts as normal again
    EXPECT_FALSE(shop->getCategoryButton(kOrnament)->getMenuButton()->isEnabled());
    EXPECT_TRUE(shop->getCategoryButton(0)->getMenuButton()->isEnabled());
    // The place is restored before any cell is loaded, so the content must already have its full
    // height at this point.
    EXPECT_FLOAT_EQ(shop->getItemList()->getContentOffset().y, -123);
    EXPECT_FLOAT_EQ(shop->getCategoryList()->getContentOffset().y, -45);
    EXPECT_NE(Global::instance()->waitWindow, nullptr);  // until the cells are loaded
    loadAll(shop);
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
    EXPECT_EQ(cells(shop).size(), 9u);

    // A new decorate mode starts at "wall" with the list at its top.
    shopFrame()->close();
    // Cancelling ends this decorate mode and its remembered shop with it. openWindow then stores a
    // new window, whose memory starts empty.
    window->cancelLogic();
    step(0.1f);
    openWindow();
    shop = openShop();
    EXPECT_EQ(shop->category, 0);
    EXPECT_FLOAT_EQ(shop->getItemList()->getContentOffset().y,
                    shop->getItemList()->getViewSize().height - shop->contentHeight);
    // The wait window belongs to a return to a remembered place; a shop opened fresh does without
    // it.
    EXPECT_EQ(Global::instance()->waitWindow, nullptr);
}

TEST_F(DecorationShopTest, BuyingPutsAnUnsavedItemAtTheDoorAndBooksItsPrice) {
    FitmentBuyWin* shop = openShop();
    shop->getCategoryButton(kChair)->press();
    loadAll(shop);
    FitmentBuyItemCellWin* cell = cellOf(shop, "ch1");
    ASSERT_NE(cell, nullptr);
    tap(cell);
    FitmentBuyTip* tip = tipOf(cell);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(cell->getChooseMark()->isVisible());
    // The tip hangs on its cell and reaches over the neighbouring ones, so the cell is raised
    // above them while the tip is open.
    EXPECT_EQ(cell->getZOrder(), FitmentBuyItemCellWin::kRaisedZ);
    EXPECT_EQ(tip->getNameLabel()->getString(), "皮沙发");
    EXPECT_EQ(tip->getInfoLabel()->getString(), "舒服的沙发");
    // Which side applies depends on the cell's column. Opening rightwards, the tip's lower left
    // corner lies on the cell's right edge; otherwise the tip is held by its lower right corner
    // and extends to the left.
    if (cell->tipToRight == 1) {
        EXPECT_EQ(tip->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_FLOAT_EQ(tip->getPositionX(), cell->getContentSize().width);
    } else {
        EXPECT_EQ(tip->getAnchorPoint(), engine::Point(1, 0));
    }
    const unsigned int before = tracker()->newItems->count();
    tip->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    ASSERT_EQ(tracker()->newItems->count(), before + 1);
    auto* bought = static_cast<ItemObject*>(tracker()->newItems->lastObject());
    EXPECT_EQ(bought->code, "ch1");
    // The piece has no server id before a save. State 0 and its place in movedItems mark it as not
    // yet put down.
    EXPECT_EQ(bought->id, Building::kUnsavedId);
    EXPECT_EQ(bought->state, 0);
    EXPECT_EQ(bought->getParent(), static_cast<engine::Node*>(Global::instance()->itemObjectLayer));
    EXPECT_TRUE(Global::instance()->movedItems->containsObject(bought));
    // The whole price of 300 is booked, although the player is a VIP: the discount seen on wa_b,
    // which has buytype 1, doesn't apply to this row with buytype 0. The 5 is the row's degree.
    EXPECT_EQ(window->pendingCoins, -300);
    EXPECT_EQ(window->pendingLuxury, 5);
    EXPECT_EQ(shopFrame(), nullptr);
    EXPECT_EQ(Global::instance()->fitmentBuyWin, nullptr);
}

TEST_F(DecorationShopTest, APurchaseIsRefusedWithoutTheMoneyOrForTheCoveringShownNow) {
    const int cashShort = postsOf("MsgCommand_CASH_NOTENOUGH");
    struct Case {
        int category;
        const char* code;
        int coins, cash;
        const char* box;
        bool cashPost;
    };
    // Both cases are one short. ch1 costs 300 against 299 coins and is answered by a box. ch2
    // costs 18 against 17 cash and is answered by a notification; 80 % of 18 is 14.4, which 17
    // would cover, so the case proves that the full price is compared.
    const Case cases[] = {
        {kChair, "ch1", 299, 3000, "钞票不足", false},
        // The full price counts, though a VIP pays 80 % of it.
        {kChair, "ch2", 5000, 17, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Global::instance()->ownPlayer.res.coins = c.coins;
        Global::instance()->ownPlayer.res.cash = c.cash;
        window->initData();
        FitmentBuyWin* shop = openShop();
        shop->getCategoryButton(c.category)->press();
        // ch2 has luxury 1 and is missing from the normal list, so its case needs the luxury
        // filter for cellOf to find it. cashPost doubles as the sign for that.
        if (c.cashPost) shop->btn_AdvancedDecorate(nullptr, engine::kControlEventTouchUpInside);
        loadAll(shop);
        FitmentBuyItemCellWin* cell = cellOf(shop, c.code);
        ASSERT_NE(cell, nullptr);
        tap(cell);
        // Taken just before the press, so that only posts caused by this purchase are counted.
        const int postsBefore = *m_counts[cashShort];
        const unsigned int items = tracker()->newItems->count();
        tipOf(cell)->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(tracker()->newItems->count(), items);
        EXPECT_EQ(window->pendingCoins, 0);
        EXPECT_EQ(window->pendingGold, 0);
        EXPECT_NE(shopFrame(), nullptr);  // the shop stays
        if (c.box) {
            EXPECT_TRUE(anyBoxSays(c.box));
        }
        EXPECT_EQ(*m_counts[cashShort] - postsBefore, c.cashPost ? 1 : 0);
        shopFrame()->close();
        step(0);
    }

    // A wall, floor or door bought is the one shown now: buying it again is refused.
    Global::instance()->ownPlayer.res.coins = 5000;
    Global::instance()->ownPlayer.res.cash = 3000;
    const struct {
        int category;
        const char* code;
        const char* box;
    } coverings[] = {
        {0, "wa_b", "当前已经使用该墙纸"}, {2, "fl_a", "当前已经使用该地板"}, {1, "do_a", "当前已经使用该大门"}};
    for (const auto& c : coverings) {
        SCOPED_TRACE(c.code);
        window->initData();
        // The first round buys the covering and the second tries the same one again while it is
        // still pending and unsaved.
        for (int round = 0; round < 2; ++round) {
            FitmentBuyWin* shop = openShop();
            shop->getCategoryButton(c.category)->press();  // the reopened shop shows the last category
            loadAll(shop);
            FitmentBuyItemCellWin* cell = cellOf(shop, c.code);
            ASSERT_NE(cell, nullptr);
            tap(cell);
            tipOf(cell)->onBuyBtnClicked(nullptr, engine::kControlEventTouchUpInside);
            step(0);
            const GameMap* map = Global::instance()->gameMap;
            // A covering isn't added as an item. It waits as the pending piece of its owner: the
            // map for walls and floors, the door object for doors.
            const Building* pending = c.category == 0   ? map->getPendingWall()
                                      : c.category == 2 ? map->getPendingFloor()
                                                        : Global::instance()->door->getPendingDoor();
            ASSERT_NE(pending, nullptr);
            EXPECT_EQ(pending->code, c.code);
            if (c.category == 0) {
                // Checked in both rounds: a second booking would show as -32.
                EXPECT_EQ(window->pendingGold, -16);  // once: 80 % of 20 for a VIP
            }
            // A refusal leaves the shop open, so it has to be closed by hand here, while a
            // purchase closes the shop by itself.
            if (round == 1) {
                EXPECT_TRUE(anyBoxSays(c.box));
                EXPECT_NE(shopFrame(), nullptr);
                shopFrame()->close();
                step(0);
            } else {
                EXPECT_EQ(shopFrame(), nullptr);
            }
        }
    }
}

TEST_F(DecorationShopTest, ATouchOutsideTheTipClosesItAndOneInsideKeepsIt) {
    FitmentBuyWin* shop = openShop();
    loadAll(shop);
    FitmentBuyItemCellWin* cell = cellOf(shop, "wa_a");
    ASSERT_NE(cell, nullptr);
    tap(cell);
    FitmentBuyTip* tip = tipOf(cell);
    ASSERT_NE(tip, nullptr);
    // Inside the tip, away from its button.
    const engine::Size& size = tip->getContentSize();
    // The input driver works in world coordinates, so the point is converted from the tip's own
    // space.
    const engine::Point inside = tip->convertToWorldSpace(engine::Point(size.width * 0.9f, size.height * 0.9f));
    engine::InputDriver::tap(inside.x, inside.y);
    step(0);
    // Compared by pointer: the same tip must still be there, not one closed and opened again.
    EXPECT_EQ(tipOf(cell), tip);
    // Three tip heights up from its lower edge is well above the tip.
    const engine::Point outside = tip->convertToWorldSpace(engine::Point(size.width * 0.5f, size.height * 3));
    engine::InputDriver::tap(outside.x, outside.y);
    step(0);
    EXPECT_EQ(tipOf(cell), nullptr);
    // Closing the tip undoes what opening it did to the cell, both the mark and the raised order.
    EXPECT_FALSE(cell->getChooseMark()->isVisible());
    EXPECT_EQ(cell->getZOrder(), 0);
    EXPECT_NE(shopFrame(), nullptr);  // the shop stays
}
