// The older store against the shipped tables and the test game server: the lists of each tab and
// sub-menu, prices and money types, the cells' tips, the buy-count tip and what a purchase or a gift sends.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RootWin.h"
#include "shop/CellStoreItemLayer.h"
#include "shop/CellStoreMenuItemLayer.h"
#include "shop/CellStoreSendToFriendLayer.h"
#include "shop/StoreLayer.h"
#include "shop/StoreSendToFriendLayer.h"
#include "shop/TipsStoreBuyItemLayer.h"
#include "shop/TipsStoreItemLayer.h"
#include "support/FriendTable.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// A cell carries its config row as user object, of one of two types. A null or any other object
// gives "?", which stands in no expected list and so shows up as a mismatch.
std::string codeOf(const engine::Ref* row) {
    if (const auto* item = dynamic_cast<const ItemConfig*>(row)) return item->code;
    if (const auto* outfit = dynamic_cast<const FashionConfig*>(row)) return outfit->code;
    return "?";
}

// Shared by the store and gift tests. Most steps call the handlers directly with the events a
// button would send; real touches through InputDriver are kept for the tests of holding and of
// touching outside.
class StoreTest : public PlayerSessionTest {
protected:
    // The frame is closed and one frame of no time is run while the player session is still up,
    // before the base class takes that down. The pointer is null in a test that never got its
    // frame open.
    void TearDown() override {
        if (m_frame) m_frame->close();
        step(0);
        PlayerSessionTest::TearDown();
    }

    // The store in a shared frame on the scene, as the main menu opens it.
    StoreLayer* openStore() {
        // Opened without a parent and added by hand, so that the frame is known as the global root
        // window before it joins the scene. A failed step gives null after an EXPECT, as ASSERT
        // cannot be used in a function with a result; the callers assert on that null.
        m_frame = dynamic_cast<RootWin*>(
            Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer", RootWinLoader::loader(), nullptr));
        EXPECT_NE(m_frame, nullptr);
        if (!m_frame) return nullptr;
        Global::instance()->rootWin = m_frame;
        director()->getRunningScene()->addChild(m_frame);
        auto* store = dynamic_cast<StoreLayer*>(
            Global::openSubUI(StoreLayer::kLayoutFile, StoreLayer::kClassName, StoreLayerLoader::loader(), nullptr));
        EXPECT_NE(store, nullptr);
        if (!store) return nullptr;
        // The store becomes the content of the frame. The gift window later takes that same place,
        // and going back in the frame brings the store out again.
        m_frame->addContent(store);
        step(1.0f / 60);
        return store;
    }

    // The cells come in the order of the container's children. A tapped cell moves to the end of
    // that order, so a test that works by index has to take this list before it taps.
    static std::vector<CellStoreItemLayer*> cells(StoreLayer* store) {
        return childrenOf<CellStoreItemLayer>(store->getGoodsGrid()->getContainer());
    }
    static std::vector<std::string> codes(StoreLayer* store) {
        std::vector<std::string> out;
        for (CellStoreItemLayer* cell : cells(store)) out.push_back(codeOf(cell->getUserObject()));
        return out;
    }
    // The first cell with the code is returned. On the Hot tab's sub-menu 0 the same goods can
    // stand several times, item18 for example three times; the later cells are not reached this
    // way.
    static CellStoreItemLayer* cellOf(StoreLayer* store, const std::string& code) {
        for (CellStoreItemLayer* cell : cells(store))
            if (codeOf(cell->getUserObject()) == code) return cell;
        return nullptr;
    }
    static void tabTo(StoreLayer* store, int tab) {
        // The handlers are called directly, so the tab already shown can be pressed again although
        // its button is disabled. Hot and Super get their own button as sender, the other two get
        // none.
        switch (tab) {
            case 0: store->on_btn_Hot(store->getHotButton(), kControlEventTouchUpInside); break;
            case 1: store->on_btn_Item(nullptr, kControlEventTouchUpInside); break;
            case 2: store->on_btn_Clothing(nullptr, kControlEventTouchUpInside); break;
            default: store->on_btn_Super(store->getSuperButton(), kControlEventTouchUpInside); break;
        }
    }
    // Both events are needed: the release compares the grid's offset with the one at touch-down to
    // tell a tap from a drag.
    static void tap(CellStoreItemLayer* cell) {
        cell->on_btn_StoreItem(nullptr, kControlEventTouchDown);
        cell->on_btn_StoreItem(nullptr, kControlEventTouchUpInside);
    }
    // Null means no tip or more than one, so a tip opened twice fails the caller's check as well.
    static TipsStoreItemLayer* tipOf(CellStoreItemLayer* cell) {
        std::vector<TipsStoreItemLayer*> tips = childrenOf<TipsStoreItemLayer>(cell);
        return tips.size() == 1 ? tips[0] : nullptr;
    }
    // The buy-count tip of a cell's goods.
    TipsStoreBuyItemLayer* buyTipOf(StoreLayer* store, CellStoreItemLayer* cell) {
        // The way runs from the cell to its goods tip, and from that tip's buy handler to the
        // count tip. The goods tip is a child of the cell, the count tip a child of the store.
        tap(cell);
        TipsStoreItemLayer* tip = tipOf(cell);
        EXPECT_NE(tip, nullptr);
        if (!tip) return nullptr;
        tip->on_btn_BuyItem(nullptr, kControlEventTouchUpInside);
        step(0);
        std::vector<TipsStoreBuyItemLayer*> tips = childrenOf<TipsStoreBuyItemLayer>(store);
        EXPECT_EQ(tips.size(), 1u);
        return tips.empty() ? nullptr : tips[0];
    }
    // The general boxes on the running scene (the club's after a login), oldest first.
    static std::vector<MsgBoxWin*> shownBoxes() { return childrenOf<MsgBoxWin>(director()->getRunningScene()); }
    static std::string lastBox() {
        std::vector<MsgBoxWin*> all = shownBoxes();
        return all.empty() ? "(no box)" : textOf(all.back());
    }
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }

    // Not owned: the scene holds the frame. A test must leave it open, since TearDown closes it
    // through this pointer.
    RootWin* m_frame = nullptr;
};

// These lists mirror the shipped tables, in order. Other tests lean on their lengths: the commend
// list has seven entries and fits the grid, type 1 has eleven and scrolls. A change to the tables
// has to be followed here and there.
const std::vector<std::string> kHot = {"item11", "item15", "item18", "item42"};
const std::vector<std::string> kCommend = {"item12", "item13", "item16", "item18", "item25", "item42", "item44"};
const std::vector<std::string> kDiscount = {"item12", "item16", "item18", "item43"};
const std::vector<std::string> kType0 = {"item31", "item32", "item33", "item34"};
const std::vector<std::string> kType1 = {"item11", "item12", "item13", "item15", "item16", "item17",
                                         "item18", "item41", "item42", "item43", "item44"};
const std::vector<std::string> kType2 = {"item21", "item22", "item23", "item24", "item25"};

// Appends the lists one after another and keeps duplicates, as the store does for its combined
// sub-menu.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Both ends are included: outfits('n', 1, 14) gives "n001" to "n014". The buffer has room for the
// letter, six digits and the closing zero; snprintf would cut a longer code rather than write past
// the end.
std::vector<std::string> outfits(char sex, int from, int to) {
    std::vector<std::string> out;
    char code[8];
    for (int i = from; i <= to; ++i) {
        std::snprintf(code, sizeof code, "%c%03d", sex, i);
        out.push_back(code);
    }
    return out;
}

TEST_F(StoreTest, EachTabAndSubMenuListsItsGoodsInOrder) {
    // Gender 0 puts the "v" codes on the Super tab; the tests that expect "n" codes there set 1.
    // It is set before the store is opened.
    Global::instance()->ownPlayer.gender = 0;  // the Super tab lists the own sex's outfits
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    const std::vector<std::string> men = outfits('n', 1, 14), women = outfits('v', 1, 14);
    struct Case {
        int tab, subMenu;
        std::vector<std::string> codes;
    };
    // The single entries run against the order of the joined list. On tab 1, sub-menu 0 lists
    // types 0, 1 and 2, but entry 1 is type 2 and entry 3 is type 0. The Super tab does the same
    // behind its outfits.
    const Case cases[] = {
        {0, 0, join({kHot, kCommend, kDiscount})},  // a row in several lists is listed several times
        {0, 1, kHot},
        {0, 2, kCommend},
        {0, 3, kDiscount},
        {1, 0, join({kType0, kType1, kType2})},
        {1, 1, kType2},
        {1, 2, kType1},
        {1, 3, kType0},
        {2, 0, join({men, women})},
        {2, 1, men},
        {2, 2, women},
        {3, 0, join({women, kType0, kType1, kType2})},
        {3, 1, women},
        {3, 2, kType2},
        {3, 3, kType1},
        {3, 4, kType0},
    };
    // The order of the cases matters at the end: the last one leaves the store on tab 3 with entry
    // 4 chosen, which the final check relies on.
    for (const Case& c : cases) {
        tabTo(store, c.tab);
        store->loadClassify(c.subMenu);
        EXPECT_EQ(codes(store), c.codes) << "tab " << c.tab << " sub-menu " << c.subMenu;
        // Row-major from the top, each cell tagged with its index.
        std::vector<CellStoreItemLayer*> shown = cells(store);
        // The task jump uses these tags to find how far down the goods are, so they must match the
        // position in the list.
        for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k]->getTag(), static_cast<int>(k));
        // With four cells to a row, cells 0 and 3 share a height and cell 4 starts the row below,
        // at a smaller y since y grows upwards. The bound leaves out the lists of four, which have
        // no cell 4.
        if (shown.size() > 5) {
            EXPECT_FLOAT_EQ(shown[0]->getPositionY(), shown[3]->getPositionY());
            EXPECT_GT(shown[0]->getPositionY(), shown[4]->getPositionY());
            EXPECT_LT(shown[0]->getPositionX(), shown[1]->getPositionX());
        }
    }
    // An index past the tab's entries changes nothing.
    store->loadClassify(5);
    // The Super tab has entries 0 to 4, so 5 is the first index past them, and the choice has to
    // stay on 4.
    EXPECT_EQ(store->getCurrentSubMenu(), 4);
}

// Follows the choice of tab and entry through its states: freshly opened, the same entry again,
// another entry, another tab, and the same tab again.
TEST_F(StoreTest, OpensOnHotAndATabChangeResetsTheSubMenuAndTheDisabledButton) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(StoreLayer::curStoreLayer(), store);
    EXPECT_EQ(store->getCurrentTab(), 0);
    EXPECT_EQ(store->getCurrentSubMenu(), 0);
    EXPECT_FALSE(store->getHotButton()->isEnabled());
    // Four entries on Hot: the joined list and its three parts. Super has five, as the outfits
    // come on top of the three item types.
    ASSERT_EQ(store->menuItems().size(), 4u);
    EXPECT_TRUE(store->menuItems()[0]->getChooseMark()->isVisible());
    EXPECT_FALSE(store->menuItems()[1]->getChooseMark()->isVisible());

    // Choosing the entry shown already keeps the grid's cells.
    CellStoreItemLayer* first = cells(store).front();
    store->loadClassify(0);
    // Comparing pointers shows that the grid was not filled anew; comparing codes could not tell a
    // rebuilt list from a kept one.
    EXPECT_EQ(cells(store).front(), first);
    // The entry is pressed through its own cell here, with touch-down and release, so the way from
    // the cell to the store's loadClassify is covered too.
    store->menuItems()[2]->on_btn_MenuItem(nullptr, kControlEventTouchDown);
    store->menuItems()[2]->on_btn_MenuItem(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(store->getCurrentSubMenu(), 2);
    EXPECT_TRUE(store->menuItems()[2]->getChooseMark()->isVisible());
    EXPECT_FALSE(store->menuItems()[0]->getChooseMark()->isVisible());

    tabTo(store, 3);
    EXPECT_EQ(store->getCurrentTab(), 3);
    // The tab was left with entry 2 chosen, so a 0 here shows a real reset.
    EXPECT_EQ(store->getCurrentSubMenu(), 0);
    EXPECT_TRUE(store->getHotButton()->isEnabled());
    EXPECT_FALSE(store->getSuperButton()->isEnabled());
    EXPECT_EQ(store->menuItems().size(), 5u);
    // Tapping the tab shown changes nothing.
    store->loadClassify(1);
    tabTo(store, 3);
    EXPECT_EQ(store->getCurrentSubMenu(), 1);
}

// The money type decides the icon and its tint together: 0 is cash and white, 1 coins and yellow,
// 2 points and pink. The same type later decides what a purchase sends.
TEST_F(StoreTest, PricesFollowTheTabAndTheMoneyOfThePurchase) {
    Global::instance()->ownPlayer.gender = 1;
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    struct Case {
        int tab, subMenu;
        const char* code;
        const char* priceText;
        int moneyType;
        const char* moneyFrame;
        engine::Color3B tint;
    };
    const engine::Color3B white(255, 255, 255), yellow(252, 254, 145), pink(255, 190, 255);
    // The same goods cost different money by tab. item12 is 10 gold with the normal 12 in brackets
    // on Hot, but 7 points on Super. n003 is 2400 coins on Clothing and 6 points on Super.
    const Case cases[] = {
        {0, 3, "item12", "10(原价12)", 0, "img_Common_Cash.png", white},  // discounted: the normal price in brackets
        {1, 2, "item17", "1500", 1, "img_Common_Coins.png", yellow},      // its own "buytype"
        {1, 2, "item41", "20", 2, "img_Common_Integral.png", pink},
        {3, 3, "item12", "7", 2, "img_Common_Integral.png", pink},  // Super: the points price, no brackets
        {2, 1, "n003", "2400", 1, "img_Common_Coins.png", yellow},  // an outfit: its coins price
        {2, 1, "n001", "6", 0, "img_Common_Cash.png", white},       // no coins price: its gold price
        {3, 1, "n003", "6", 2, "img_Common_Integral.png", pink},
    };
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        tabTo(store, c.tab);
        store->loadClassify(c.subMenu);
        CellStoreItemLayer* cell = cellOf(store, c.code);
        ASSERT_NE(cell, nullptr) << c.code;
        EXPECT_EQ(text(cell->getPriceLabel()), c.priceText) << c.code << " on tab " << c.tab;
        EXPECT_EQ(cell->moneyType, c.moneyType) << c.code << " on tab " << c.tab;
        // The frame is looked up by name in the shared cache and compared with what the sprite
        // shows, so the test does not depend on where the picture lies in its sheet.
        EXPECT_TRUE(cell->getMoneyIcon()->isFrameDisplayed(frames->spriteFrameByName(c.moneyFrame))) << c.code;
        EXPECT_EQ(cell->getMoneyIcon()->getColor(), c.tint) << c.code;
    }
    // The bracketed price moves the money icon 10 to the left of where a plain price leaves it.
    tabTo(store, 0);
    store->loadClassify(2);
    // item13 and item12 both stand in the commend list, one with a plain and one with a bracketed
    // price. The icon's position is relative to its own cell, so their places in the grid do not
    // matter.
    const float plain = cellOf(store, "item13")->getMoneyIcon()->getPositionX();
    EXPECT_FLOAT_EQ(cellOf(store, "item12")->getMoneyIcon()->getPositionX(), plain - 10);
    // Gold is white, coins yellow, points pink.
    tabTo(store, 3);
    EXPECT_EQ(cells(store).front()->getMoneyIcon()->getColor(), engine::Color3B(255, 190, 255));
    tabTo(store, 1);
    store->loadClassify(2);
    EXPECT_EQ(cellOf(store, "item17")->getMoneyIcon()->getColor(), engine::Color3B(252, 254, 145));
}

// The view holds two rows of four. Seven goods take two rows and the content is exactly one view
// high; eleven take a third row, and three halves of a view make 1.5.
TEST_F(StoreTest, TheGridScrollsFromNineGoodsAndAnEmptyListKeepsItsSize) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    engine::ScrollView* grid = store->getGoodsGrid();
    store->loadClassify(2);  // seven
    EXPECT_FALSE(grid->isTouchEnabled());
    EXPECT_FALSE(store->getGridMarker()->isVisible());
    EXPECT_FLOAT_EQ(grid->getContentSize().height, grid->getViewSize().height);
    tabTo(store, 1);
    store->loadClassify(2);  // eleven: three rows of half a view
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 1.5f * grid->getViewSize().height);
    // The marker is brought up to date during a frame, so one has to run after a change of offset
    // before the marker is read.
    step(1.0f / 60);
    EXPECT_TRUE(store->getGridMarker()->isVisible()) << "not scrolled to the bottom";
    // Offset 0 is the bottom of the list; a list standing at its top has a negative y offset. That
    // is why the marker goes out here.
    grid->setContentOffset(engine::Point(0, 0));
    step(1.0f / 60);
    EXPECT_FALSE(store->getGridMarker()->isVisible());
    // At most five entries never scroll the list.
    EXPECT_FALSE(store->getMenuList()->isTouchEnabled());
    EXPECT_FALSE(store->getMenuMarker()->isVisible());
}

TEST_F(StoreTest, ATapOpensTheTipTowardsTheMiddleAndADragOpensNone) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    // Taken before the first tap and kept for the loop, because a tap changes the order of the
    // container's children and a fresh list would no longer match the columns.
    std::vector<CellStoreItemLayer*> shown = cells(store);
    ASSERT_GE(shown.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        tap(shown[k]);
        TipsStoreItemLayer* tip = tipOf(shown[k]);
        ASSERT_NE(tip, nullptr) << "column " << k;
        // In the two left columns the tip's left edge meets the cell's right edge: anchor 0 at the
        // cell's full width. In the two right columns its right edge meets the cell's left edge:
        // anchor 1 at 0.
        const bool right = k < 2;
        EXPECT_EQ(tip->getAnchorPoint(), engine::Point(right ? 0.f : 1.f, 0.f)) << "column " << k;
        EXPECT_EQ(tip->getPosition(), engine::Point(right ? shown[k]->getContentSize().width : 0.f, 0.f));
        // The cell is raised because the tip is its child and reaches over the neighbouring cells,
        // which would otherwise be drawn on top of it.
        EXPECT_EQ(shown[k]->getZOrder(), 999);
        EXPECT_EQ(text(tip->getNameLabel()), text(shown[k]->getNameLabel()));
        // The tip carries the same config row as its cell, which tells the later buy and gift
        // steps what the goods are.
        EXPECT_EQ(tip->getUserObject(), shown[k]->getUserObject());
        // The chosen mark follows the last tap.
        EXPECT_TRUE(shown[k]->getChooseMark()->isVisible());
        if (k > 0) {
            EXPECT_FALSE(shown[k - 1]->getChooseMark()->isVisible());
        }
        tip->removeFromParentAndCleanup(true);
    }
    // The Clothing tab's cells open the outfit tip.
    tabTo(store, 2);
    CellStoreItemLayer* outfit = cells(store).front();
    tap(outfit);
    ASSERT_NE(tipOf(outfit), nullptr);
    EXPECT_EQ(tipOf(outfit)->getUserObject(), outfit->getUserObject());

    // A grid moved at most 8 points (window height / 768 each) between touch-down and release is a tap.
    tabTo(store, 1);
    // The limit itself still counts as a tap: 8 opens the tip and 9 does not. The distance is
    // multiplied by hScale, so the test holds at other window heights.
    for (const auto& [moved, opens] : {std::pair{8.0f, true}, std::pair{9.0f, false}}) {
        CellStoreItemLayer* first = cells(store).front();
        first->on_btn_StoreItem(nullptr, kControlEventTouchDown);
        const engine::Point from = store->getGoodsGrid()->getContentOffset();
        store->getGoodsGrid()->setContentOffset(engine::Point(from.x, from.y + moved * Global::hScale));
        first->on_btn_StoreItem(nullptr, kControlEventTouchUpInside);
        EXPECT_EQ(tipOf(first) != nullptr, opens) << moved;
        // The tip and the moved offset are both undone, so that the second pass starts from the
        // same state as the first.
        if (TipsStoreItemLayer* tip = tipOf(first)) tip->removeFromParentAndCleanup(true);
        store->getGoodsGrid()->setContentOffset(from);
    }

    // The grid moved more than 8 points between touch-down and release: no tip.
    tabTo(store, 1);
    CellStoreItemLayer* cell = cells(store).front();
    cell->on_btn_StoreItem(nullptr, kControlEventTouchDown);
    const engine::Point at = store->getGoodsGrid()->getContentOffset();
    store->getGoodsGrid()->setContentOffset(engine::Point(at.x, at.y + 40));
    cell->on_btn_StoreItem(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(tipOf(cell), nullptr);
}

TEST_F(StoreTest, TheCountRunsFromOneToNinetyNineAndAHeldButtonRepeatsAfterSixTenths) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    store->loadClassify(3);
    // item18 is used since its price of 25 makes the total easy to tell from the count: three of
    // them show 75, five show 125.
    TipsStoreBuyItemLayer* tip = buyTipOf(store, cellOf(store, "item18"));  // 25 gold, discounted
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip->getCountLabel()), "1");
    EXPECT_EQ(text(tip->getTotalLabel()), "25");
    EXPECT_EQ(TipsStoreBuyItemLayer::s_nPrice, 25);
    EXPECT_EQ(tip->getMoneyIcon()->getTag(), 0);
    // The count is already at its lower end, so minus has to leave both labels as they are.
    tip->on_btn_NumberReduce(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(tip->getCountLabel()), "1");
    tip->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
    tip->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(tip->getCountLabel()), "3");
    EXPECT_EQ(text(tip->getTotalLabel()), "75");
    // The label's text is the count that the handlers read and change, so writing to it sets the
    // starting number without 98 presses.
    tip->getCountLabel()->setString("99");
    tip->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(tip->getCountLabel()), "99");
    // Not a number counts as 0: minus leaves it, plus makes it 1.
    tip->getCountLabel()->setString("x");
    tip->on_btn_NumberReduce(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(tip->getCountLabel()), "x");
    tip->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(tip->getCountLabel()), "1");

    // Holding plus: nothing until 0.6 s, then one step a frame; releasing stops it and resets the timer.
    engine::ControlButton* plus = tip->getAddButton();
    const engine::Size size = plus->getContentSize();
    // The middle of the button is turned into world coordinates because the touch goes in through
    // InputDriver, like a finger on the screen. Calling the handler would not put the button into
    // its pushed state, which the repeat depends on.
    const engine::Point centre = plus->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    engine::InputDriver::touchBegan(1, centre.x, centre.y);
    ASSERT_TRUE(plus->isPushed());
    // Five frames of 0.1 s make 0.5 s, still short of the wait. The sixth reaches 0.6 s and gives
    // 2, and the two after it give 3 and 4.
    for (int i = 0; i < 5; ++i) step(0.1f);
    EXPECT_EQ(text(tip->getCountLabel()), "1");
    step(0.1f);
    EXPECT_EQ(text(tip->getCountLabel()), "2");
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(text(tip->getCountLabel()), "4");
    engine::InputDriver::touchEnded(1, centre.x, centre.y);  // the button's own event adds one more
    step(0.1f);
    // The release brings the count to 5, and the frame after it adds nothing, which shows that the
    // repeat has stopped.
    EXPECT_EQ(text(tip->getCountLabel()), "5");
    EXPECT_EQ(text(tip->getTotalLabel()), "125");
    // The timer is a static of the class, shared by all count tips. Time left over in it would
    // shorten the wait on the next one.
    EXPECT_FLOAT_EQ(TipsStoreBuyItemLayer::s_addHeld, 0);

    // A touch outside closes it without buying.
    engine::InputDriver::tap(1000, 20);
    // The tip is looked for after a further frame, and the request log shows that closing it
    // bought nothing.
    step(0);
    EXPECT_TRUE(childrenOf<TipsStoreBuyItemLayer>(store).empty());
    EXPECT_TRUE(server.requestsNamed("buyItem").empty());
}

// Plus and minus held together: while plus waits out its 0.6 s, minus is not looked at (its timer stays 0);
// from then on plus steps once a frame and minus, still held, too.
TEST_F(StoreTest, WithBothCountButtonsHeldMinusWaitsUntilPlusRepeats) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    store->loadClassify(3);
    TipsStoreBuyItemLayer* tip = buyTipOf(store, cellOf(store, "item18"));
    ASSERT_NE(tip, nullptr);
    // Starting from 10 leaves room downwards. At 1 the lower limit would hide a step of the minus
    // button.
    tip->getCountLabel()->setString("10");
    // The id tells the touches apart, so two fingers can be down at the same time; a press and its
    // release must use the same id.
    const auto pressAt = [](int id, engine::Node* node, bool down) {
        const engine::Size size = node->getContentSize();
        const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        if (down) engine::InputDriver::touchBegan(id, centre.x, centre.y);
        else engine::InputDriver::touchEnded(id, centre.x, centre.y);
    };
    pressAt(1, tip->getAddButton(), true);
    pressAt(2, tip->getReduceButton(), true);
    ASSERT_TRUE(tip->getAddButton()->isPushed());
    ASSERT_TRUE(tip->getReduceButton()->isPushed());
    for (int i = 0; i < 5; ++i) step(0.1f);
    EXPECT_EQ(text(tip->getCountLabel()), "10");
    // After 0.5 s with both held, the minus timer has not moved at all. Its wait therefore begins
    // when plus starts to repeat, not when it was pressed.
    EXPECT_FLOAT_EQ(TipsStoreBuyItemLayer::s_reduceHeld, 0) << "minus is not looked at while plus waits";
    step(0.1f);  // plus at 0.6 s: +1; minus starts its own wait
    EXPECT_EQ(text(tip->getCountLabel()), "11");
    EXPECT_FLOAT_EQ(TipsStoreBuyItemLayer::s_reduceHeld, 0.1f);
    // Plus adds one in each of these five frames, from 11 to 16. Minus started at 0.1 s, reaches
    // 0.6 s in the last of them and takes one off, which leaves 15.
    for (int i = 0; i < 5; ++i) step(0.1f);  // minus reaches 0.6 s in the last of these frames
    EXPECT_EQ(text(tip->getCountLabel()), "15");
    // From here on each frame adds one and takes one, so the count stands still at 15.
    step(0.1f);  // both step
    EXPECT_EQ(text(tip->getCountLabel()), "15");
    pressAt(1, tip->getAddButton(), false);
    pressAt(2, tip->getReduceButton(), false);
}

// The more-below marks of the grid and of the menu list show exactly while their offset is below -5.
TEST_F(StoreTest, TheMoreBelowMarksShowWhileTheirListIsMoreThanFivePointsFromTheBottom) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    tabTo(store, 1);
    // Both lists are moved by setting the offset directly, so the menu list can be checked too,
    // although its few entries leave its touch switched off.
    store->loadClassify(2);  // eleven goods: the grid scrolls
    struct Case {
        float y;
        bool shown;
    };
    // The limit is strict: at exactly -5 the mark is hidden, at -5.5 it shows.
    const Case cases[] = {{0, false}, {-4, false}, {-5, false}, {-5.5f, true}, {-6, true}, {-40, true}};
    for (const Case& c : cases) {
        store->getGoodsGrid()->setContentOffset(engine::Point(0, c.y));
        store->getMenuList()->setContentOffset(engine::Point(0, c.y));
        step(1.0f / 60);
        // Makes sure the list kept the offset it was given; otherwise the two checks below would
        // speak of some other position.
        ASSERT_FLOAT_EQ(store->getGoodsGrid()->getContentOffset().y, c.y);
        EXPECT_EQ(store->getGridMarker()->isVisible(), c.shown) << c.y;
        EXPECT_EQ(store->getMenuMarker()->isVisible(), c.shown) << c.y;
    }
}

// The menu entries stand 8 design points in from the list's left edge, row by row from the top.
TEST_F(StoreTest, TheMenuEntriesStandEightPointsInFromTheLeft) {
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    const std::vector<CellStoreMenuItemLayer*>& entries = store->menuItems();
    ASSERT_GE(entries.size(), 2u);
    const float height = store->getMenuList()->getContentSize().height;
    // Five rows fill the view. Entry 0 stands one row below the top of the content and entry 1 two
    // rows below it, both shifted by the adapted -5.
    const float row = store->getMenuList()->getViewSize().height / 5;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FLOAT_EQ(entries[i]->getPositionX(), Global::adapterPixelWithX(8)) << i;
        EXPECT_FLOAT_EQ(entries[i]->getPositionY(),
                        Global::adapterPixelWithY(-5) + height - static_cast<float>(i + 1) * row)
            << i;
    }
}

// Follows a purchase from the tip to the server and back: the request's fields, the player's new
// stock, the closed tip and the message.
TEST_F(StoreTest, ABoughtItemSendsItsCountAndMoneyAndShowsTheSuccessBox) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    struct Case {
        int tab, subMenu;
        const char* code;
        int adds;
        const char* buyType;
    };
    // The last case has to remain item11, since the message checked after the loop carries the
    // name of the goods bought last.
    const Case cases[] = {
        {0, 1, "item11", 2, "0"},  // gold
        {1, 2, "item17", 0, "1"},  // coins
        {3, 3, "item11", 0, "2"},  // points on the Super tab
    };
    for (const Case& c : cases) {
        server.clearRequests();
        tabTo(store, c.tab);
        store->loadClassify(c.subMenu);
        TipsStoreBuyItemLayer* tip = buyTipOf(store, cellOf(store, c.code));
        ASSERT_NE(tip, nullptr);
        for (int i = 0; i < c.adds; ++i) tip->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
        // The player may not own the item yet. The lookup then gives null, which counts as 0.
        const int before =
            PlayerLogic::create()->getItemByCode(c.code) ? PlayerLogic::create()->getItemByCode(c.code)->num : 0;
        ASSERT_TRUE(exchange([&] { tip->on_btn_BuyItem(nullptr, kControlEventTouchUpInside); }));
        const auto sent = server.requestsNamed("buyItem");
        ASSERT_EQ(sent.size(), 1u);
        const nlohmann::ordered_json params = sent[0].params();
        EXPECT_EQ(params["code"], c.code);
        // The count starts at 1, so two presses of plus send "3". The number goes out as a string.
        EXPECT_EQ(params["num"], std::to_string(1 + c.adds));
        EXPECT_EQ(params["buyType"], c.buyType) << c.code << " on tab " << c.tab;
        ASSERT_NE(PlayerLogic::create()->getItemByCode(c.code), nullptr);
        // Compared with the stock before the purchase and not with a fixed number, because item11
        // is bought twice in this loop.
        EXPECT_EQ(PlayerLogic::create()->getItemByCode(c.code)->num, before + 1 + c.adds);
        EXPECT_TRUE(childrenOf<TipsStoreBuyItemLayer>(store).empty());
    }
    const std::string name = ConfigLogic::create()->getLangByCode("item11")->name;
    EXPECT_EQ(lastBox(), name + " 购买成功!");
}

// Outfits go out under a request of their own, "buyAttire", with the fields "attire" and "type"
// and without a count.
TEST_F(StoreTest, AnOutfitIsBoughtOneAtATimeWithTheTypeOfItsPrice) {
    ASSERT_TRUE(loginAndEnterOwnClub());  // a man
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    struct Case {
        int tab, subMenu;
        const char* code;
        const char* type;
    };
    // The type sent is one more than the money type used for items: gold is "1" here instead of
    // "0", coins "2" instead of "1", points "3" instead of "2".
    const Case cases[] = {
        {2, 1, "n003", "2"},  // coins
        {2, 1, "n005", "1"},  // no coins price: gold
        {3, 1, "n006", "3"},  // points
    };
    for (const Case& c : cases) {
        server.clearRequests();
        tabTo(store, c.tab);
        store->loadClassify(c.subMenu);
        TipsStoreBuyItemLayer* tip = buyTipOf(store, cellOf(store, c.code));
        ASSERT_NE(tip, nullptr);
        // Both count buttons are off because an outfit is bought singly, so the count stays at its
        // starting 1.
        EXPECT_FALSE(tip->getAddButton()->isEnabled());
        EXPECT_FALSE(tip->getReduceButton()->isEnabled());
        ASSERT_TRUE(exchange([&] { tip->on_btn_BuyItem(nullptr, kControlEventTouchUpInside); }));
        const auto sent = server.requestsNamed("buyAttire");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].params()["attire"], c.code);
        EXPECT_EQ(sent[0].params()["type"], c.type) << c.code << " on tab " << c.tab;
    }
    // An owned outfit closes the tip without a request.
    TipsStoreBuyItemLayer* owned = buyTipOf(store, cellOf(store, "n004"));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(sentBy([&] { owned->on_btn_BuyItem(nullptr, kControlEventTouchUpInside); }), 0u);
    EXPECT_TRUE(childrenOf<TipsStoreBuyItemLayer>(store).empty());
    // The bought outfit shows its owned mark on the Clothing tab; its tip cannot buy it again.
    tabTo(store, 2);
    store->loadClassify(1);
    // n003 was bought in the loop above; n002 was never bought and shows that the mark is not
    // simply on everywhere.
    EXPECT_TRUE(cellOf(store, "n003")->getHasAlready()->isVisible());
    EXPECT_FALSE(cellOf(store, "n002")->getHasAlready()->isVisible());
    tap(cellOf(store, "n003"));
    EXPECT_FALSE(tipOf(cellOf(store, "n003"))->getBuyItemButton()->isEnabled());
    // A woman's outfit cannot be bought by a man.
    store->loadClassify(2);
    tap(cellOf(store, "v002"));
    EXPECT_FALSE(tipOf(cellOf(store, "v002"))->getBuyItemButton()->isEnabled());
    tap(cellOf(store, "v002"));
}

// The purchase is made through PlayerLogic and not through a tip, so the cell has to learn of it
// by itself. The same cell is read before and after, and the mark must come on without a change of
// tab or entry.
TEST_F(StoreTest, ThePurchaseOfTheShownOutfitMarksItsCellOwned) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    tabTo(store, 2);
    CellStoreItemLayer* cell = cellOf(store, "v006");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getHasAlready()->isVisible());
    ASSERT_TRUE(exchange([] {
        // The RefPtr owns the string while buyAttire runs. The 2 is the type for coins.
        engine::RefPtr<engine::String> code(engine::String::create("v006"));
        PlayerLogic::create()->buyAttire(code.get(), 2);
    }));
    EXPECT_TRUE(cell->getHasAlready()->isVisible());
}

TEST_F(StoreTest, TheTaskJumpPointsAtTheGoodsOnTheSuperTab) {
    Global::instance()->ownPlayer.gender = 1;
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    // Index 8 only gets the arrow.
    store->tasktToBuyItem("n009");
    EXPECT_EQ(store->getCurrentTab(), 3);
    CellStoreItemLayer* ninth = cellOf(store, "n009");
    ASSERT_NE(ninth, nullptr);
    // The Super tab starts with n001, so n009 has index 8, the last place in the grid's two
    // visible rows.
    EXPECT_EQ(ninth->getTag(), 8);
    // Tag 1000 marks the arrow, on the cell and later on the tip's buy button.
    EXPECT_NE(ninth->getChildByTag(1000), nullptr);
    const engine::Point top = store->getGoodsGrid()->getContentOffset();
    // The arrow goes on to the tip's buy button with the tap.
    tap(ninth);
    // The arrow must leave the cell with the tap, so that it points at one place at a time.
    EXPECT_EQ(ninth->getChildByTag(1000), nullptr);
    ASSERT_NE(tipOf(ninth), nullptr);
    EXPECT_NE(tipOf(ninth)->getBuyItemButton()->getChildByTag(1000), nullptr);
    tipOf(ninth)->removeFromParentAndCleanup(true);
    // Index 9 and later scroll the grid; a code the tab does not list adds nothing.
    tabTo(store, 0);  // a fresh grid: the tapped cell went to the end of the container
    // n010 has index 9 and starts the third row, below what the view shows at the top. The jump
    // has to scroll to bring it into sight.
    store->tasktToBuyItem("n010");
    EXPECT_NE(cellOf(store, "n010")->getChildByTag(1000), nullptr);
    // One second of frames gives the scrolling time to move the grid before the offset is compared
    // with the one at the top.
    for (int i = 0; i < 60; ++i) step(1.0f / 60);
    EXPECT_NE(store->getGoodsGrid()->getContentOffset().y, top.y);
    store->tasktToBuyItem("nothing");
    // n009 and n010 are left out because the earlier jumps pointed at them. On the remaining cells
    // an arrow could only come from the unknown code.
    for (CellStoreItemLayer* cell : cells(store))
        if (codeOf(cell->getUserObject()) != "n009" && codeOf(cell->getUserObject()) != "n010") {
            EXPECT_EQ(cell->getChildByTag(1000), nullptr);
        }
}

// With an arrow 30 wide and 10 high (the shipped one measures 0): on the cell it stands half its height above
// 1.2 of the icon's height, on the tip's buy button half its width above the button.
TEST_F(StoreTest, TheTaskArrowRisesByHalfItsHeightOnTheCellAndHalfItsWidthOnTheBuyButton) {
    // The test writes its own arrow layout before the store is opened. With a size of 0 both
    // offsets would vanish, and with equal sides half the width could not be told from half the
    // height.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "hint_Arrow.ccbi",
        R"({"format":"lumivane-layout","version":1,"root":{"class":"HintArrowLayer","base":"Layer",)"
        R"("props":{"contentSize":[30,10],"anchorPoint":[0.5,0.5]}}})"));
    Global::instance()->ownPlayer.gender = 1;
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    store->tasktToBuyItem("n009");
    CellStoreItemLayer* cell = cellOf(store, "n009");
    ASSERT_NE(cell, nullptr);
    const engine::Node* arrow = cell->getChildByTag(1000);
    ASSERT_NE(arrow, nullptr);
    // Shows that the layout written above was really the one read; without that the expected
    // offsets below would mean nothing.
    ASSERT_EQ(arrow->getContentSize(), engine::Size(30, 10));
    const engine::Node* icon = cell->getIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), icon->getPositionX());
    // Half of the height 10 gives the 5.
    EXPECT_FLOAT_EQ(arrow->getPositionY(), icon->getPositionY() * 1.2f + 5);

    tap(cell);
    ASSERT_NE(tipOf(cell), nullptr);
    engine::ControlButton* buy = tipOf(cell)->getBuyItemButton();
    arrow = buy->getChildByTag(1000);
    ASSERT_NE(arrow, nullptr);
    const engine::Size size = buy->getContentSize();
    EXPECT_FLOAT_EQ(arrow->getPositionX(), size.width / 2);
    // Half of the width 30 gives the 15; half the height would give 5.
    EXPECT_FLOAT_EQ(arrow->getPositionY(), size.height + 15);
}

// Adds the way from the store to the gift window. That window replaces the store as the frame's
// content, so a test that wants the store again has to go back in the frame.
class StoreGiftTest : public StoreTest {
protected:
    // The gift window of the goods, opened from its tip in the store.
    StoreSendToFriendLayer* giftOf(StoreLayer* store, int tab, int subMenu, const std::string& code) {
        tabTo(store, tab);
        store->loadClassify(subMenu);
        CellStoreItemLayer* cell = cellOf(store, code);
        EXPECT_NE(cell, nullptr);
        if (!cell) return nullptr;
        tap(cell);
        TipsStoreItemLayer* tip = tipOf(cell);
        EXPECT_NE(tip, nullptr);
        if (!tip) return nullptr;
        tip->on_btn_GiveItem(nullptr, kControlEventTouchUpInside);
        step(1.0f / 60);
        // If the gift window did not open, the content is still the store, the cast gives null and
        // the caller's assertion fails.
        return dynamic_cast<StoreSendToFriendLayer*>(m_frame->getContent());
    }
    static std::vector<CellStoreSendToFriendLayer*> friends(StoreSendToFriendLayer* gift) {
        return childrenOf<CellStoreSendToFriendLayer>(gift->getFriendArea()->getContainer());
    }
    // As with the goods, a choice takes a touch-down followed by a release on the same cell.
    static void choose(CellStoreSendToFriendLayer* cell) {
        cell->on_btn_FriendCell(nullptr, kControlEventTouchDown);
        cell->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    }
};

TEST_F(StoreGiftTest, TheFriendsOtherThanTheBuiltInOnesAreListedAndOneIsChosen) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    StoreSendToFriendLayer* gift = giftOf(store, 0, 2, "item13");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(StoreSendToFriendLayer::curStoreSendToFriendLayer(), gift);
    EXPECT_EQ(text(gift->getNameLabel()), ConfigLogic::create()->getLangByCode("item13")->name);
    std::vector<CellStoreSendToFriendLayer*> shown = friends(gift);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(text(shown[0]->getNameLabel()), "阿杰");
    // Tests that the text begins with "LV:"; the number behind it is left open.
    EXPECT_EQ(text(shown[0]->getLevelLabel()).rfind("LV:", 0), 0u);
    EXPECT_FALSE(gift->getFriendArea()->isTouchEnabled()) << "at most twelve do not scroll";
    EXPECT_FALSE(gift->getSendButton()->isEnabled());
    // Sending without a choice does nothing.
    EXPECT_EQ(sentBy([&] { gift->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }), 0u);

    choose(shown[1]);
    EXPECT_TRUE(gift->getSendButton()->isEnabled());
    EXPECT_TRUE(shown[1]->getChooseMark()->isVisible());
    // A second choice replaces the first: one mark goes out, the other comes on, and the current
    // cell moves along.
    choose(shown[4]);
    EXPECT_FALSE(shown[1]->getChooseMark()->isVisible());
    EXPECT_TRUE(shown[4]->getChooseMark()->isVisible());
    EXPECT_EQ(CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer(), shown[4]);
    EXPECT_TRUE(gift->getSendButton()->isEnabled());
}

// Twelve friends fit the view and do not scroll; a thirteenth keeps the layout's touch. Cells stand four to a
// row, each 8 points in from its quarter of the view.
TEST_F(StoreGiftTest, TheFriendGridScrollsFromThirteenFriendsAndItsCellsStandEightPointsIn) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    struct Case {
        int friends;
        bool touch;
    };
    for (const Case c : {Case{12, false}, Case{13, true}}) {
        SCOPED_TRACE(c.friends);
        // The friends are put in before the gift window opens, so that its list is built from
        // them.
        testsupport::fillFriendTable(c.friends);
        StoreSendToFriendLayer* gift = giftOf(store, 0, 2, "item13");
        ASSERT_NE(gift, nullptr);
        engine::ScrollView* area = gift->getFriendArea();
        EXPECT_EQ(area->isTouchEnabled(), c.touch);
        std::vector<CellStoreSendToFriendLayer*> shown = friends(gift);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.friends));
        const engine::Size view = area->getViewSize();
        const float height = area->getContentSize().height;
        // Adding 3 before the whole-number division rounds up to full rows of four. Twelve friends
        // make 3 rows, exactly one view; thirteen make 4 rows, 4/3 of a view. The view's height is
        // the lower bound.
        EXPECT_FLOAT_EQ(height, std::max(static_cast<float>((c.friends + 3) / 4) * view.height / 3, view.height));
        EXPECT_EQ(area->getContentOffset(), engine::Point(-10, -(height - view.height)))
            << "at the top, 10 to the left";
        for (int k = 0; k < c.friends; ++k) {
            // Friend 5, for example, stands in column 1 of the second row: x is a quarter of the
            // view's width plus 8, and y lies two thirds of a view below the top of the content.
            EXPECT_FLOAT_EQ(shown[k]->getPositionX(), static_cast<float>(k % 4) * view.width / 4 + 8) << k;
            EXPECT_FLOAT_EQ(shown[k]->getPositionY(), height - static_cast<float>(k / 4 + 1) * view.height / 3) << k;
        }
        // Brings the store back as the frame's content, since the next pass opens its gift window
        // from there.
        m_frame->back();
        step(0);
    }
}

TEST_F(StoreGiftTest, AGiftGoesOutAsALetterAndOnlyResultZeroTakesTheGoods) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    StoreSendToFriendLayer* gift = giftOf(store, 0, 2, "item13");
    ASSERT_NE(gift, nullptr);
    choose(friends(gift)[1]);  // 20417
    ItemObj* owned = PlayerLogic::create()->getItemByCode("item13");
    ASSERT_NE(owned, nullptr);
    // The number is copied because the entry behind the pointer may change with the first
    // successful gift.
    const int before = owned->num;

    struct Case {
        const char* reply;
        const char* box;
        int taken;
    };
    // An unknown code is shown in the general message with its number, 122 has a text of its own,
    // and 0 alone takes one piece away.
    const Case cases[] = {
        {R"({"ret":"7"})", "系统错误(错误码7)", 0},
        {R"({"ret":"122"})", "道具不足无法送出", 0},
        {R"({"ret":"0"})", "信息发送成功", 1},
    };
    // Adds up over the cases, since the stock is compared with the number from before the loop.
    int taken = 0;
    for (const Case& c : cases) {
        server.clearRequests();
        server.script("sendRequset", c.reply);
        ASSERT_TRUE(exchange([&] { gift->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }));
        const auto sent = server.requestsNamed("sendRequset");
        ASSERT_EQ(sent.size(), 1u);
        const nlohmann::ordered_json params = sent[0].params();
        EXPECT_EQ(params["receiver"], "20417");
        EXPECT_EQ(params["type"], "1");
        // "items" is a string that itself holds JSON, so it is parsed a second time. The "type"
        // inside it belongs to the entry and is separate from the request's own "type".
        const nlohmann::ordered_json items = nlohmann::ordered_json::parse(params["items"].get<std::string>());
        EXPECT_EQ(items, nlohmann::ordered_json::parse(R"([{"code":"item13","type":"1"}])"));
        EXPECT_EQ(lastBox(), c.box) << c.reply;
        taken += c.taken;
        EXPECT_EQ(PlayerLogic::create()->getItemByCode("item13")->num, before - taken) << c.reply;
        // The window stays with its friend chosen.
        EXPECT_EQ(m_frame->getContent(), gift);
        // The choice has to survive an answer, good or bad: the next case sends again without
        // choosing a friend.
        EXPECT_NE(CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer(), nullptr);
    }
}

// The entry's "type" tells the two kinds of goods apart: "0" for an outfit here, "1" for the item
// in the test above.
TEST_F(StoreGiftTest, AnOutfitGoesAsEntryTypeZero) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    StoreLayer* store = openStore();
    ASSERT_NE(store, nullptr);
    StoreSendToFriendLayer* gift = giftOf(store, 2, 1, "n002");
    ASSERT_NE(gift, nullptr);
    choose(friends(gift)[0]);
    ASSERT_TRUE(exchange([&] { gift->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }));
    const auto sent = server.requestsNamed("sendRequset");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].params()["items"].get<std::string>()),
              nlohmann::ordered_json::parse(R"([{"code":"n002","type":"0"}])"));
    // Back in the frame shows the store again.
    m_frame->back();
    step(0);
    // The very same store object comes back, not a newly opened one.
    EXPECT_EQ(m_frame->getContent(), store);
}

}  // namespace
