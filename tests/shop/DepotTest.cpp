// The depot against the shipped tables and the test game server: the tabs' grids and their refresh, the
// cells' tips, the sell box's limits and hold repeat, the gift page, the task jump and the listener slots.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "shop/CellStoreSendToFriendLayer.h"
#include "shop/RefreshItem.h"
#include "shop/StorageCellWin.h"
#include "shop/StorageItemTip.h"
#include "shop/StorageMaterialTip.h"
#include "shop/StorageRootWin.h"
#include "shop/StorageSellBoxWin.h"
#include "shop/StorageSendToFriendLayer.h"
#include "support/FriendTable.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// Fixture that puts a depot inside the shared frame and drives it in two ways: most tests call the
// button handlers directly, while the hold and touch-outside checks send real touches through
// InputDriver. The owned items are normally set with own() before openDepot(), and time passes
// only as a test calls step(). Cells are looked up by item code, because a refresh of the grid
// replaces the cell objects.
class DepotTest : public PlayerSessionTest {
protected:
    // The frame is closed, and one frame of zero length run, before the base class tears the
    // session down. A test that closes the frame itself must set m_frame to null, or it would be
    // closed here a second time.
    void TearDown() override {
        if (m_frame) m_frame->close();
        step(0);
        PlayerSessionTest::TearDown();
    }

    // The owned items, in this order, and nothing else.
    static void own(const std::vector<std::pair<std::string, int>>& items) {
        // Works on the shared item table and does not tell an open depot. A test that calls this
        // with a depot on screen has to switch tabs afterwards, or the grid goes on showing the
        // earlier items.
        PlayerLogic* logic = PlayerLogic::create();
        logic->itemTable.removeAllObjects();
        for (const auto& [code, count] : items) add(code, count);
    }
    // A count of 0 still puts an entry in the table, which lets a test tell "owned with nothing
    // left" apart from an item that has no entry.
    static void add(const std::string& code, int count) {
        ItemObj* item = ItemObj::createForCode(code, Global::instance()->ownPlayer.id);
        item->num = count;
        PlayerLogic::create()->putItem(item);
    }

    // The shared frame on the scene, as the main menu's buttons find it.
    RootWin* frame() {
        // Opened on the first call and reused after that, so a test has one frame however many
        // helpers ask for it. EXPECT plus a null return is used because gtest's ASSERT macros need
        // a function that returns void.
        if (m_frame) return m_frame;
        m_frame = dynamic_cast<RootWin*>(
            Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer", RootWinLoader::loader(), nullptr));
        EXPECT_NE(m_frame, nullptr);
        if (!m_frame) return nullptr;
        Global::instance()->rootWin = m_frame;
        director()->getRunningScene()->addChild(m_frame);
        return m_frame;
    }

    // Makes sure of the frame first, since the depot is added as its content, then runs one
    // ordinary frame before anything is read. The result may be null, so callers check it with
    // ASSERT before use.
    StorageRootWin* openDepot() {
        if (!frame()) return nullptr;
        auto* depot = dynamic_cast<StorageRootWin*>(Global::openSubUI(
            StorageRootWin::kLayoutFile, StorageRootWin::kClassName, StorageRootWinLoader::loader(), nullptr));
        EXPECT_NE(depot, nullptr);
        if (!depot) return nullptr;
        m_frame->addContent(depot);
        step(1.0f / 60);
        return depot;
    }

    // Follows the order of the depot's cells, not that of the item table, so comparing the result
    // checks the sorting as well as the selection.
    static std::vector<std::string> codes(StorageRootWin* depot) {
        std::vector<std::string> out;
        for (StorageCellWin* cell : depot->cells()) out.push_back(cell->getItemData()->code);
        return out;
    }
    static std::vector<int> kinds(StorageRootWin* depot) {
        std::vector<int> out;
        for (StorageCellWin* cell : depot->cells()) out.push_back(cell->getKind());
        return out;
    }
    // The pointer is good until the next rebuild of the grid. After a tab change, a sale or
    // replaceItemCallBack() the cell has to be looked up again. Null means that no cell shows the
    // code.
    static StorageCellWin* cellOf(StorageRootWin* depot, const std::string& code) {
        for (StorageCellWin* cell : depot->cells())
            if (cell->getItemData()->code == code) return cell;
        return nullptr;
    }
    // The numbers are those getCurrentTab() and getTabButton() use: 0 materials, 1 props, 2 all, 3
    // formulas. Calling the handler directly also works for the current tab, whose button is
    // disabled, and that is how tests force a rebuild without changing tabs.
    static void tab(StorageRootWin* depot, int which) {
        switch (which) {
            case 0: depot->onMaterialBtnClicked(nullptr, kControlEventTouchUpInside); break;
            case 1: depot->onPropsBtnClicked(nullptr, kControlEventTouchUpInside); break;
            case 2: depot->onAllBtnClicked(nullptr, kControlEventTouchUpInside); break;
            default: depot->onFormulaBtnClicked(nullptr, kControlEventTouchUpInside); break;
        }
    }
    // Both events are needed: the release is judged by how far the grid has moved since the
    // touch-down. No touch position is involved, so a cell scrolled out of view can be tapped too.
    static void tap(StorageCellWin* cell) {
        cell->onClicked(nullptr, kControlEventTouchDown);
        cell->onClicked(nullptr, kControlEventTouchUpInside);
    }
    template <class T>
    static std::vector<T*> shown() {
        return childrenOf<T>(director()->getRunningScene());
    }
    // Null stands for none as well as for several, so a check against null proves that exactly one
    // is on screen.
    template <class T>
    static T* only() {
        std::vector<T*> all = shown<T>();
        return all.size() == 1 ? all[0] : nullptr;
    }
    // A missing label gives a text that fails the comparison with a readable message, where
    // reading through a null pointer would end the whole run.
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    static std::string nameOf(const std::string& code) { return ConfigLogic::create()->getLangByCode(code)->name; }
    // An item without an entry and one with a count of 0 both give 0.
    static int owned(const std::string& code) {
        const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
        return item ? item->num : 0;
    }
    // Sends one half of a touch at the node's centre, converted to world coordinates. The touch id
    // tells fingers apart, so two buttons can be held at once; a press lasts until the same id is
    // passed again with down set to false.
    static void pressAt(int id, engine::Node* node, bool down) {
        const engine::Size size = node->getContentSize();
        const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        if (down) engine::InputDriver::touchBegan(id, centre.x, centre.y);
        else engine::InputDriver::touchEnded(id, centre.x, centre.y);
    }
    // The sell box of an item, opened from its cell's tip on the All tab.
    StorageSellBoxWin* sellBoxOf(StorageRootWin* depot, const std::string& code) {
        // The item's kind and used value decide which of the two tips the tap opens, so both are
        // tried. If neither opens, nothing is pressed and the result is null unless a box was
        // already there.
        StorageCellWin* cell = cellOf(depot, code);
        EXPECT_NE(cell, nullptr) << code;
        if (!cell) return nullptr;
        tap(cell);
        if (StorageItemTip* tip = only<StorageItemTip>()) tip->onSellBtnClicked(nullptr, kControlEventTouchUpInside);
        else if (StorageMaterialTip* material = only<StorageMaterialTip>())
            material->onSellButtonClicked(nullptr, kControlEventTouchUpInside);
        // A frame of zero length lets the change of windows settle without adding any time to the
        // box's hold counters.
        step(0);
        return only<StorageSellBoxWin>();
    }
    // Earlier boxes may still be on the scene when a test sends several requests in a row, so the
    // last one found is read.
    static std::string lastBoxText() {
        std::vector<MsgBoxWin*> all = childrenOf<MsgBoxWin>(director()->getRunningScene());
        return all.empty() ? "(no box)" : textOf(all.back());
    }

    // Null until frame() opens it, and set back to null by a test that has closed it, which keeps
    // TearDown() from touching it again.
    RootWin* m_frame = nullptr;
};

TEST_F(DepotTest, EachTabListsItsKindAndAllListsFunctionItemsThenMaterialsThenDrinkMaterials) {
    // The kinds are mixed on purpose: a grid that merely copied the table's order would fail the
    // All tab's list. item32 is in the table with nothing left, to show that such an entry gets no
    // cell.
    own({{"item21", 3}, {"item11", 6}, {"item31", 2}, {"item32", 0}, {"item12", 1}, {"item22", 4}, {"item35", 1}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    struct Case {
        int tab;
        std::vector<std::string> codes;
        std::vector<int> kinds;
    };
    // The first row is checked without a click, which fixes All as the opening tab. The last
    // returns to All after the filtered tabs, to show that nothing of their selection sticks.
    const Case cases[] = {
        {2, {"item11", "item12", "item31", "item35", "item21", "item22"}, {1, 1, 0, 0, 3, 3}},  // opens here
        {0, {"item31", "item35"}, {0, 0}},  // a count of 0 is not listed
        {1, {"item11", "item12"}, {1, 1}},
        {3, {"item21", "item22"}, {3, 3}},
        {2, {"item11", "item12", "item31", "item35", "item21", "item22"}, {1, 1, 0, 0, 3, 3}},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) tab(depot, c.tab);
        first = false;
        EXPECT_EQ(depot->getCurrentTab(), c.tab);
        EXPECT_EQ(codes(depot), c.codes) << "tab " << c.tab;
        EXPECT_EQ(kinds(depot), c.kinds) << "tab " << c.tab;
        // The chosen tab's button is off, the others on, and the marker at its height.
        for (int t = 0; t < 4; ++t) EXPECT_EQ(depot->getTabButton(t)->isEnabled(), t != c.tab) << "tab " << c.tab;
        EXPECT_FLOAT_EQ(depot->getMenuChoose()->getPositionY(), depot->getTabButton(c.tab)->getPositionY());
    }
    // Four columns from the top, each cell with its name, "x" count and icon, not chosen.
    const engine::Size view = depot->getItemArea()->getViewSize();
    // Two rows are 40 points shorter than the view. With a view 400 high a row is 180: the first
    // row's cells lie at y = 220 and the second row's at y = 40, as y grows upwards from the
    // bottom of the content.
    const float rowHeight = view.height / 2 - 20;
    std::vector<StorageCellWin*> cells = depot->cells();
    ASSERT_EQ(cells.size(), 6u);
    // Two rows need less than the view's height, yet the content is made as high as the view. The
    // rows can then be placed down from its top edge.
    EXPECT_FLOAT_EQ(depot->getItemArea()->getContentSize().height, view.height);
    EXPECT_EQ(cells[0]->getPosition(), engine::Point(0, view.height - rowHeight));
    EXPECT_EQ(cells[3]->getPosition(), engine::Point(3 * view.width / 4, view.height - rowHeight));
    // Index 4 is the first cell of the second row, so x starts again at 0 and y drops by one row
    // height.
    EXPECT_EQ(cells[4]->getPosition(), engine::Point(0, view.height - 2 * rowHeight));
    EXPECT_EQ(text(cells[0]->getNameLabel()), nameOf("item11"));
    EXPECT_EQ(text(cells[0]->getCountLabel()), "x6");
    EXPECT_EQ(text(cells[5]->getCountLabel()), "x4");
    EXPECT_TRUE(cells[0]->getIcon()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->spriteFrameByName("ic_item11.png")));
    EXPECT_FALSE(cells[0]->getChooseMark()->isVisible());
    // Up to eight items fit: no scrolling, no more-below mark.
    EXPECT_FALSE(depot->getItemArea()->isTouchEnabled());
    EXPECT_FALSE(depot->getDownTag()->isVisible());

    // A tab without items shows no cells.
    own({{"item11", 1}});
    // The grid still holds the six old cells until this click rebuilds it. The one item now owned
    // is a function item, so the materials tab comes out empty.
    tab(depot, 0);
    EXPECT_TRUE(depot->cells().empty());
    EXPECT_EQ(depot->getCellCount(), 0);
}

TEST_F(DepotTest, EightItemsFitInTwoRowsAndANinthMakesAThirdThatScrolls) {
    const std::vector<std::pair<std::string, int>> all = {{"item11", 1}, {"item12", 1}, {"item13", 1},
                                                          {"item15", 1}, {"item16", 1}, {"item17", 1},
                                                          {"item18", 1}, {"item41", 1}, {"item42", 1}};
    struct Case {
        std::size_t items;
        int rows;
        bool scrolls;
    };
    // With four columns, eight items fill two rows exactly and the ninth starts a third, so these
    // two counts sit on either side of the limit.
    const Case cases[] = {{8, 2, false}, {9, 3, true}};
    StorageRootWin* depot = nullptr;
    for (const Case& c : cases) {
        // The first c.items entries of the list, so the second round differs from the first by a
        // single added item.
        own(std::vector<std::pair<std::string, int>>(all.begin(), all.begin() + static_cast<long>(c.items)));
        // The items of the first round are in place before the depot opens. In the second round
        // the All tab is clicked again to rebuild the grid that is already open.
        if (!depot) depot = openDepot();
        else tab(depot, 2);
        ASSERT_NE(depot, nullptr);
        engine::ScrollView* grid = depot->getItemArea();
        const engine::Size view = grid->getViewSize();
        const float rowHeight = view.height / 2 - 20;
        // Three rows measure 3 * (height / 2 - 20), which is more than the view exactly when the
        // height is over 120. In a lower view the ninth item would give no reason to scroll.
        ASSERT_GT(view.height, 120) << "three rows are taller than the view";
        EXPECT_EQ(depot->cells().size(), c.items);
        EXPECT_EQ(grid->isTouchEnabled(), c.scrolls) << c.items;
        EXPECT_EQ(depot->getDownTag()->isVisible(), c.scrolls) << c.items;
        // For a view 400 high and rows of 180, nine items give a content of 540, an offset of -140
        // and a last cell at y = 0. Eight items give 400, 0 and 40.
        const float content = c.scrolls ? static_cast<float>(c.rows) * rowHeight : view.height;
        EXPECT_FLOAT_EQ(grid->getContentSize().height, content) << c.items;
        EXPECT_FLOAT_EQ(grid->getContentOffset().y, -(content - view.height)) << c.items;
        EXPECT_FLOAT_EQ(depot->cells().back()->getPositionY(), content - static_cast<float>(c.rows) * rowHeight)
            << c.items;
    }
}

TEST_F(DepotTest, ARefreshKeepsTheScrollUnlessTheGridLostARowAndATabAlwaysStartsAtTheTop) {
    // The sales below go through the server, so the test needs a session before it sets its own
    // items.
    ASSERT_TRUE(loginAndEnterOwnClub());
    // Thirteen items: four rows, the last holding one item, a single piece of it.
    own({{"item11", 3},
         {"item12", 3},
         {"item13", 3},
         {"item14", 3},
         {"item15", 3},
         {"item16", 3},
         {"item17", 3},
         {"item18", 3},
         {"item41", 3},
         {"item42", 3},
         {"item43", 3},
         {"item44", 3},
         {"item21", 1}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    engine::ScrollView* grid = depot->getItemArea();
    const engine::Size view = grid->getViewSize();
    const float rowHeight = view.height / 2 - 20;
    // Three rows must still be higher than the view. Otherwise top and bottom would share one
    // offset after the row is lost, and the jump back to the top could not be seen.
    ASSERT_GT(3 * rowHeight, view.height);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 4 * rowHeight);
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, -(4 * rowHeight - view.height));
    // The mark follows the offset once a frame, so a step has to run between moving the grid and
    // reading the mark. The same holds for the steps below.
    step(1.0f / 60);
    EXPECT_TRUE(depot->getDownTag()->isVisible()) << "not scrolled to the bottom";

    // The mark shows exactly while the offset is below -5.
    for (const auto& [y, shown] : {std::pair{-40.0f, true}, std::pair{-6.0f, true}, std::pair{-5.5f, true},
                                   std::pair{-5.0f, false}, std::pair{-4.0f, false}}) {
        grid->setContentOffset(engine::Point(0, y));
        step(1.0f / 60);
        EXPECT_EQ(depot->getDownTag()->isVisible(), shown) << y;
    }
    // Scrolled to the bottom: selling one of several pieces keeps the place.
    grid->setContentOffset(engine::Point(0, 0));
    step(1.0f / 60);
    EXPECT_FALSE(depot->getDownTag()->isVisible());
    // Sells through ItemLogic without a box; the depot hears of the reply through the listener
    // slot it took when it opened. The string is held in a RefPtr, so it lives through the call.
    ASSERT_TRUE(exchange([] {
        engine::RefPtr<engine::String> code(engine::String::create("item11"));
        ItemLogic::create()->sellItem(code.get(), 1);
    }));
    ASSERT_NE(cellOf(depot, "item11"), nullptr);
    EXPECT_EQ(text(cellOf(depot, "item11")->getCountLabel()), "x2");
    EXPECT_EQ(grid->getContentOffset(), engine::Point(0, 0));

    // Selling the last piece of the last row's only item loses that row: back to the top.
    ASSERT_TRUE(exchange([] {
        engine::RefPtr<engine::String> code(engine::String::create("item21"));
        ItemLogic::create()->sellItem(code.get(), 1);
    }));
    // Thirteen items less one leave twelve, which fill three rows exactly. That is why this sale
    // loses a row while the sale of one item11 did not.
    EXPECT_EQ(depot->cells().size(), 12u);
    EXPECT_EQ(cellOf(depot, "item21"), nullptr);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 3 * rowHeight);
    // The offset that shows the top is the view's height less the content's, so it is negative
    // whenever the grid can scroll; 0 shows the bottom.
    const float top = -(3 * rowHeight - view.height);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, top);

    // A tab change scrolls to the top even when the rows stay.
    grid->setContentOffset(engine::Point(0, 0));
    // The only drink material has been sold, so the props tab has the same three rows as All and
    // the same top offset. A jump to the top therefore comes from the tab change and not from a
    // lost row.
    tab(depot, 1);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, top);
    grid->setContentOffset(engine::Point(0, 0));
    // Called as the listener would be after a reply, but with the items unchanged, so the number
    // of rows is the same before and after.
    depot->replaceItemCallBack();
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, 0) << "a refresh keeps the place";
}

TEST_F(DepotTest, ATapOpensTheTipItsKindAndUsedValueNameAndADragOpensNone) {
    own({{"item11", 2}, {"item31", 3}, {"item21", 1}, {"item22", 5}, {"item23", 2}});
    // The used values are changed on the owned items' own config, before the depot opens, to get
    // the combinations that the table below needs.
    PlayerLogic::create()->getItemByCode("item22")->config.used = 1;
    PlayerLogic::create()->getItemByCode("item23")->config.used = 2;
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    ASSERT_EQ(codes(depot), (std::vector<std::string>{"item11", "item31", "item21", "item22", "item23"}));
    enum Tip { kFunction, kMaterial, kNone };
    struct Case {
        const char* code;
        Tip tip;
    };
    // For materials and drink materials the used value picks the tip: 0 gives the material tip, 1
    // the function tip and 2 none. The case with 2 shows that choosing a cell does not depend on a
    // tip opening.
    const Case cases[] = {
        {"item11", kFunction},  // a function item
        {"item31", kMaterial},  // a material used 0
        {"item21", kMaterial},  // a drink material used 0
        {"item22", kFunction},  // a drink material used 1
        {"item23", kNone},      // used 2: no tip, but chosen
    };
    for (const Case& c : cases) {
        StorageCellWin* cell = cellOf(depot, c.code);
        tap(cell);
        step(0);
        EXPECT_TRUE(cell->getChooseMark()->isVisible()) << c.code;
        EXPECT_EQ(shown<StorageItemTip>().size(), c.tip == kFunction ? 1u : 0u) << c.code;
        EXPECT_EQ(shown<StorageMaterialTip>().size(), c.tip == kMaterial ? 1u : 0u) << c.code;
        // A touch outside the tip closes it and takes the chosen mark off.
        if (c.tip != kNone) {
            // The point (2, 2) is in the corner of the window, away from the tip.
            engine::InputDriver::tap(2, 2);
            step(0);
            EXPECT_TRUE(shown<StorageItemTip>().empty() && shown<StorageMaterialTip>().empty()) << c.code;
            EXPECT_FALSE(cell->getChooseMark()->isVisible()) << c.code;
        }
        // Needed after the case without a tip, where no closing tip takes the mark off.
        cell->setChosen(false);
    }

    // The function tip: name, description, count; use on for a used item; sell hidden when nothing is paid.
    PlayerLogic::create()->getItemByCode("item11")->config.sellprice = 0;
    tap(cellOf(depot, "item11"));
    StorageItemTip* tip = only<StorageItemTip>();
    ASSERT_NE(tip, nullptr);
    const Lang* lang = ConfigLogic::create()->getLangByCode("item11");
    EXPECT_EQ(text(tip->getNameLabel()), lang->name);
    EXPECT_EQ(text(tip->getInfoLabel()), lang->desc);
    EXPECT_EQ(text(tip->getCountLabel()), "x2");
    EXPECT_TRUE(tip->getUseButton()->isEnabled());
    EXPECT_FALSE(tip->getSellButton()->isVisible());
    EXPECT_FALSE(tip->getSellButton()->isEnabled());
    tip->removeFromParentAndCleanup(true);
    // The material tip keeps the unit price and shows its sell button.
    tap(cellOf(depot, "item31"));
    StorageMaterialTip* material = only<StorageMaterialTip>();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getUnitPrice(), 20);
    EXPECT_EQ(text(material->getCountLabel()), "x3");
    EXPECT_TRUE(material->getSellButton()->isVisible());
    material->removeFromParentAndCleanup(true);

    // A reply rebuilds the grid while a tip is open: the tip still holds its cell and closes cleanly.
    tap(cellOf(depot, "item21"));
    ASSERT_NE(only<StorageMaterialTip>(), nullptr);
    // Closing a tip takes the mark off the cell it was opened from, and this call has just dropped
    // that cell from the grid. Without a hold of its own on the cell, the tip would reach a freed
    // object at the touch below.
    depot->replaceItemCallBack();
    step(0);
    engine::InputDriver::tap(2, 2);
    step(0);
    EXPECT_TRUE(shown<StorageMaterialTip>().empty());

    // The grid moved more than 8 points between touch-down and release: nothing opens.
    StorageCellWin* cell = cellOf(depot, "item21");
    // The mark is cleared first, so that the check at the end can fail only through the release
    // handled below.
    cell->setChosen(false);
    cell->onClicked(nullptr, kControlEventTouchDown);
    const engine::Point at = depot->getItemArea()->getContentOffset();
    // A move of 40 points is well past the limit of 8, so the release counts as the end of a
    // scroll and not as a tap.
    depot->getItemArea()->setContentOffset(engine::Point(at.x, at.y + 40));
    cell->onClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(shown<StorageMaterialTip>().empty());
    EXPECT_FALSE(cell->getChooseMark()->isVisible());
}

TEST_F(DepotTest, TheSellBoxCountsFromOneToTheOwnedCountAndAHeldButtonRepeatsAfterSixTenths) {
    own({{"item11", 1}, {"item31", 5}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);

    // One piece: plus and minus change nothing; the money is one unit's price.
    StorageSellBoxWin* box = sellBoxOf(depot, "item11");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shown<StorageItemTip>().empty()) << "the tip closes as the box opens";
    EXPECT_FALSE(cellOf(depot, "item11")->getChooseMark()->isVisible());
    EXPECT_EQ(text(box->getNameLabel()), nameOf("item11"));
    EXPECT_EQ(text(box->getCountLabel()), "1");
    EXPECT_EQ(text(box->getMoneyLabel()), "1");
    box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);
    box->onMinusBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "1");
    box->removeFromParentAndCleanup(true);

    // Five pieces at 20: up to five, down to one.
    box = sellBoxOf(depot, "item31");
    ASSERT_NE(box, nullptr);
    // Seven presses from 1 would reach 8, but the count stops at the five owned pieces, worth 5 *
    // 20 = 100. Seven presses back would go below zero and stop at 1, worth 20.
    for (int i = 0; i < 7; ++i) box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "5");
    EXPECT_EQ(text(box->getMoneyLabel()), "100");
    for (int i = 0; i < 7; ++i) box->onMinusBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "1");
    EXPECT_EQ(text(box->getMoneyLabel()), "20");

    // Held plus with held minus: for 0.5 s nothing, and minus is not looked at meanwhile.
    box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);  // 2
    pressAt(1, box->getAddButton(), true);
    pressAt(2, box->getReduceButton(), true);
    // Without this check, touches that missed the buttons would look just like a hold that is
    // still waiting, and the next comparison would pass for the wrong reason.
    ASSERT_TRUE(box->getAddButton()->isPushed());
    ASSERT_TRUE(box->getReduceButton()->isPushed());
    for (int i = 0; i < 5; ++i) step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "2");
    // While plus is held, the time for minus does not build up at all. The counter is static, so
    // time left in it would outlive this box and could shorten the wait in the next one.
    EXPECT_FLOAT_EQ(StorageSellBoxWin::s_reduceHeld, 0);
    pressAt(2, box->getReduceButton(), false);  // the lift taps minus once: 1
    EXPECT_EQ(text(box->getCountLabel()), "1");
    // From 0.6 s one step a frame, up to the owned count.
    step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "2");
    // Six more frames would lead from 2 to 8. The count goes 3, 4, 5 and then stays at the owned
    // five.
    for (int i = 0; i < 6; ++i) step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "5");
    pressAt(1, box->getAddButton(), false);
    // The held time is set back in the frame after the lift, not by the lift itself, so a step is
    // needed before the counter is read.
    step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "5");
    EXPECT_FLOAT_EQ(StorageSellBoxWin::s_addHeld, 0);

    // Minus held alone: nothing for 0.5 s, then one step a frame from 0.6 s.
    pressAt(2, box->getReduceButton(), true);
    for (int i = 0; i < 5; ++i) step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "5");
    // The sixth and seventh frames each take one piece off, from 5 to 4 to 3. Three pieces at 20
    // make the 60 checked below.
    step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "4");
    step(0.1f);
    EXPECT_EQ(text(box->getCountLabel()), "3");
    EXPECT_EQ(text(box->getMoneyLabel()), "60");
    pressAt(2, box->getReduceButton(), false);  // the lift taps minus once
    EXPECT_EQ(text(box->getCountLabel()), "2");
    step(0.1f);
    EXPECT_FLOAT_EQ(StorageSellBoxWin::s_reduceHeld, 0);

    // A touch outside closes it without selling.
    engine::InputDriver::tap(2, 2);
    step(0);
    EXPECT_TRUE(shown<StorageSellBoxWin>().empty());
    EXPECT_TRUE(server.requestsNamed("sellItem").empty());
}

TEST_F(DepotTest, ASaleSendsTheChosenCountAndOnlyResultZeroTakesThePieces) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    own({{"item31", 5}, {"item11", 2}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    struct Case {
        const char* reply;
        int left;
    };
    // The refusals come first because the three rounds share one stock of five pieces. "E1" is a
    // result that is not a number and must not be read as 0.
    const Case cases[] = {
        {R"({"ret":"7"})", 5},
        {R"({"ret":"E1"})", 5},
        {R"({"ret":"0","r":{"coins":"40"}})", 3},
    };
    for (const Case& c : cases) {
        // Clears what earlier rounds sent, so the count of one request below belongs to this round
        // alone.
        server.clearRequests();
        server.script("sellItem", c.reply);
        StorageSellBoxWin* box = sellBoxOf(depot, "item31");
        ASSERT_NE(box, nullptr);
        box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);
        // Kept for comparing addresses only. After a successful sale this cell has been replaced,
        // so it must not be read through.
        StorageCellWin* before = cellOf(depot, "item31");
        const int coins = Global::instance()->ownPlayer.res.coins;
        ASSERT_TRUE(exchange([&] { box->onOkBtnClicked(nullptr, kControlEventTouchUpInside); }));
        EXPECT_TRUE(shown<StorageSellBoxWin>().empty());
        const auto sent = server.requestsNamed("sellItem");
        ASSERT_EQ(sent.size(), 1u);
        // An ordered_json comparison also looks at the order of the keys. The count goes out as
        // the string "2": the box starts at 1 and plus was pressed once.
        EXPECT_EQ(sent[0].params(), nlohmann::ordered_json::parse(R"({"code":"item31","num":"2"})"));
        EXPECT_EQ(owned("item31"), c.left) << c.reply;
        StorageCellWin* after = cellOf(depot, "item31");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(text(after->getCountLabel()), "x" + std::to_string(c.left)) << c.reply;
        // The grid is built again only for a sale the server made.
        EXPECT_EQ(after != before, c.left != 5) << c.reply;
        // A count left other than 5 marks the round where the sale went through. Its reply carries
        // 40 coins, which is two pieces at 20, and a refused sale leaves the coins as they were.
        EXPECT_EQ(Global::instance()->ownPlayer.res.coins, coins + (c.left != 5 ? 40 : 0)) << c.reply;
    }
}

// A sale of the whole owned count goes out; one piece more is refused before anything is sent.
TEST_F(DepotTest, ASaleOfAtMostTheOwnedCountIsSentAndOneMoreIsRefused) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    struct Case {
        int num;
        std::size_t sent;
    };
    // The accepted sale runs first. lastBoxText() reads the latest box still on the scene, so a
    // refusal box left over from an earlier round could be taken for one of this round.
    for (const Case c : {Case{5, 1}, Case{6, 0}}) {
        own({{"item31", 5}});
        server.clearRequests();
        engine::RefPtr<engine::String> code(engine::String::create("item31"));
        EXPECT_EQ(sentBy([&] { ItemLogic::create()->sellItem(code.get(), c.num); }), c.sent) << c.num;
        // Compares two yes-or-no values: the box saying that the number exceeds the owned count
        // must be there exactly when nothing was sent.
        EXPECT_EQ(lastBoxText() == "出售数量超过拥有数量", c.sent == 0) << c.num << ": " << lastBoxText();
    }
}

TEST_F(DepotTest, UsingAFunctionItemGoesThroughTheItemLogicAndRebuildsTheGrid) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    own({{"item12", 2}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    tap(cellOf(depot, "item12"));
    StorageItemTip* tip = only<StorageItemTip>();
    ASSERT_NE(tip, nullptr);
    // The use button's handler is called directly. exchange() covers the request and its reply, so
    // the tip, the count and the grid can be checked right after it.
    ASSERT_TRUE(exchange([&] { tip->onButtonClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_TRUE(shown<StorageItemTip>().empty());
    const auto sent = server.requestsNamed("useItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["code"], "item12");
    EXPECT_EQ(text(cellOf(depot, "item12")->getCountLabel()), "x1");
    // The cell was chosen when its tip opened. The cell found now must not carry that mark over.
    EXPECT_FALSE(cellOf(depot, "item12")->getChooseMark()->isVisible());
}

// Twelve friends do not scroll the gift page; a thirteenth keeps the layout's touch and a fourth row.
TEST_F(DepotTest, TheGiftPageScrollsFromThirteenFriends) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    own({{"item31", 3}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    struct Case {
        int friends;
        bool touch;
        int rows;
    };
    // The page has four friends to a row and shows three rows, so twelve friends fill it exactly
    // and the thirteenth starts row four.
    for (const Case c : {Case{12, false, 3}, Case{13, true, 4}}) {
        SCOPED_TRACE(c.friends);
        // The friends have to be in the table before the give button opens the page, as that is
        // when its cells are made.
        testsupport::fillFriendTable(c.friends);
        tap(cellOf(depot, "item31"));
        StorageMaterialTip* tip = only<StorageMaterialTip>();
        ASSERT_NE(tip, nullptr);
        tip->onGiveButtonClicked(nullptr, kControlEventTouchUpInside);
        step(1.0f / 60);
        auto* gift = dynamic_cast<StorageSendToFriendLayer*>(m_frame->getContent());
        ASSERT_NE(gift, nullptr);
        engine::ScrollView* area = gift->getFriendArea();
        EXPECT_EQ(area->isTouchEnabled(), c.touch);
        EXPECT_EQ(childrenOf<CellStoreSendToFriendLayer>(area->getContainer()).size(),
                  static_cast<std::size_t>(c.friends));
        // Each row is a third of the view's height. With a view 300 high, twelve friends give 300
        // and thirteen give 400.
        EXPECT_FLOAT_EQ(
            area->getContentSize().height,
            std::max(static_cast<float>(c.rows) * area->getViewSize().height / 3, area->getViewSize().height));
        // Going back must bring the same depot object into the frame again, since the next round
        // taps a cell of it.
        m_frame->back();
        step(0);
        ASSERT_EQ(m_frame->getContent(), depot);
    }
}

TEST_F(DepotTest, AGiftGoesToTheChosenFriendAndOnlyResultZeroTakesAPiece) {
    ASSERT_TRUE(loginAndEnterOwnClub());
    own({{"item31", 3}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    tap(cellOf(depot, "item31"));
    StorageMaterialTip* tip = only<StorageMaterialTip>();
    ASSERT_NE(tip, nullptr);
    tip->onGiveButtonClicked(nullptr, kControlEventTouchUpInside);
    step(1.0f / 60);
    EXPECT_TRUE(shown<StorageMaterialTip>().empty());
    auto* gift = dynamic_cast<StorageSendToFriendLayer*>(m_frame->getContent());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(StorageSendToFriendLayer::curStorageSendToFriendLayer(), gift);
    EXPECT_EQ(text(gift->getNameLabel()), nameOf("item31"));
    EXPECT_TRUE(
        gift->getIcon()->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName("ic_item31.png")));
    // The real friends only, three rows to the view from its top, 10 to the left.
    std::vector<CellStoreSendToFriendLayer*> friends =
        childrenOf<CellStoreSendToFriendLayer>(gift->getFriendArea()->getContainer());
    ASSERT_EQ(friends.size(), 6u);
    EXPECT_FALSE(gift->getFriendArea()->isTouchEnabled());
    EXPECT_FLOAT_EQ(gift->getFriendArea()->getContentOffset().x, -10);
    EXPECT_FALSE(gift->getSendButton()->isEnabled());
    // The handler is called although the button is disabled, which shows that the page itself also
    // refuses to send while no friend is chosen.
    EXPECT_EQ(sentBy([&] { gift->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }), 0u);
    // The second friend is picked rather than the first, so a page that simply used the first
    // entry would send the wrong receiver.
    friends[1]->on_btn_FriendCell(nullptr, kControlEventTouchDown);
    friends[1]->on_btn_FriendCell(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(gift->getSendButton()->isEnabled());

    struct Case {
        const char* reply;
        const char* box;
        int left;
    };
    // The rounds share one stock, so their order matters: two refusals leave 3 pieces, then each
    // success takes one, down to 2 and 1. Result 122 has a text of its own, while 7 falls under
    // the general error text with the number in it.
    const Case cases[] = {
        {R"({"ret":"7"})", "系统错误(错误码7)", 3},
        {R"({"ret":"122"})", "道具不足无法送出", 3},
        {R"({"ret":"0"})", "信息发送成功", 2},
        {R"({"ret":"0"})", "信息发送成功", 1},  // the page stays: a second send is a second gift
    };
    for (const Case& c : cases) {
        server.clearRequests();
        server.script("sendRequset", c.reply);
        ASSERT_TRUE(exchange([&] { gift->on_btn_SendToFriend(nullptr, kControlEventTouchUpInside); }));
        const auto sent = server.requestsNamed("sendRequset");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].params()["receiver"], "20417");
        EXPECT_EQ(sent[0].params()["type"], "1");
        // The items parameter is a string that itself holds JSON, so it is taken out as a string
        // and parsed before the comparison.
        EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].params()["items"].get<std::string>()),
                  nlohmann::ordered_json::parse(R"([{"code":"item31","type":"1"}])"));
        EXPECT_EQ(lastBoxText(), c.box) << c.reply;
        EXPECT_EQ(owned("item31"), c.left) << c.reply;
        EXPECT_EQ(m_frame->getContent(), gift);
    }
    // Back in the frame: the depot, rebuilt through the listener with the pieces left.
    m_frame->back();
    step(0);
    EXPECT_EQ(m_frame->getContent(), depot);
    ASSERT_NE(cellOf(depot, "item31"), nullptr);
    EXPECT_EQ(text(cellOf(depot, "item31")->getCountLabel()), "x1");
}

TEST_F(DepotTest, ADepotClearsOnlyTheListenerSlotsItStillHolds) {
    // A listener that does nothing; the test needs only its address, to stand for another window
    // that has taken a slot.
    struct Other : RefreshItem {
        void replaceItemCallBack() override {}
    } other;
    ItemLogic* items = ItemLogic::create();
    PlayerLogic* player = PlayerLogic::create();
    // Holding the depot in a RefPtr keeps it alive after the frame has closed, so the test chooses
    // the moment at which it is destroyed.
    engine::RefPtr<StorageRootWin> first(openDepot());
    ASSERT_TRUE(first);
    EXPECT_EQ(items->getRefreshItems(), first.get());
    EXPECT_EQ(player->getRefreshItem(), first.get());
    // A second depot takes both slots; the first one going leaves them to it.
    engine::RefPtr<StorageRootWin> second(dynamic_cast<StorageRootWin*>(Global::openSubUI(
        StorageRootWin::kLayoutFile, StorageRootWin::kClassName, StorageRootWinLoader::loader(), nullptr)));
    ASSERT_TRUE(second);
    // Closing the frame and running a step make it let go of the first depot. m_frame is set to
    // null so that TearDown() does not close the frame again.
    m_frame->close();
    m_frame = nullptr;
    step(0);
    // The test's own reference must be the last one. Otherwise the assignment below would not
    // destroy the depot and the slot checks would prove nothing.
    ASSERT_EQ(first->retainCount(), 1u);
    first = nullptr;
    EXPECT_EQ(items->getRefreshItems(), second.get());
    EXPECT_EQ(player->getRefreshItem(), second.get());
    // Another listener took one slot since: the depot going clears only the one it still holds.
    items->setRefreshItems(&other);
    ASSERT_EQ(second->retainCount(), 1u);
    second = nullptr;
    EXPECT_EQ(items->getRefreshItems(), &other);
    EXPECT_EQ(player->getRefreshItem(), nullptr);
    // The listener is a local object, and the item logic outlives this test. Leaving the slot set
    // would keep a pointer to an object that is gone.
    items->setRefreshItems(nullptr);
}

TEST_F(DepotTest, TheTaskJumpPointsAtTheItemScrollsPastTheNinthCellAndTheArrowMovesToUse) {
    // An arrow 30 wide and 10 high (the shipped one measures 0), so its rise shows which side it is by.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(
        files.writable() + "hint_Arrow.ccbi",
        R"({"format":"lumivane-layout","version":1,"root":{"class":"HintArrowLayer","base":"Layer",)"
        R"("props":{"contentSize":[30,10],"anchorPoint":[0.5,0.5]}}})"));
    own({{"item11", 1},
         {"item12", 1},
         {"item13", 1},
         {"item15", 1},
         {"item16", 1},
         {"item17", 1},
         {"item18", 1},
         {"item41", 1},
         {"item42", 1},
         {"item43", 1},
         {"item44", 1}});
    StorageRootWin* depot = openDepot();
    ASSERT_NE(depot, nullptr);
    engine::ScrollView* grid = depot->getItemArea();
    const engine::Point top = grid->getContentOffset();
    // The ninth cell (index 8): the arrow, no scrolling.
    depot->tasktToUseItem("item42");
    // Sixty frames make one second, which gives a scroll the time to finish before the offset is
    // read.
    for (int i = 0; i < 60; ++i) step(1.0f / 60);
    StorageCellWin* ninth = cellOf(depot, "item42");
    ASSERT_NE(ninth->getChildByTag(1000), nullptr);
    const engine::Node* arrow = ninth->getChildByTag(1000);
    const engine::Point icon = ninth->getIcon()->getPosition();
    EXPECT_FLOAT_EQ(arrow->getPositionX(), icon.x);
    ASSERT_EQ(arrow->getContentSize(), engine::Size(30, 10));
    // The arrow's centre stands at 1.2 times the icon's height plus half the arrow's own height:
    // for an icon at y = 100 that is 120 + 5 = 125.
    EXPECT_FLOAT_EQ(arrow->getPositionY(), icon.y * 1.2f + 5);
    EXPECT_EQ(grid->getContentOffset(), top);
    // A tap takes the arrow from the cell to the tip's use button, half its height above it.
    tap(ninth);
    // The arrow is found by its tag, 1000, both here and on the use button.
    EXPECT_EQ(ninth->getChildByTag(1000), nullptr);
    StorageItemTip* tip = only<StorageItemTip>();
    ASSERT_NE(tip, nullptr);
    const engine::Node* onUse = tip->getUseButton()->getChildByTag(1000);
    ASSERT_NE(onUse, nullptr);
    const engine::Size use = tip->getUseButton()->getContentSize();
    EXPECT_EQ(onUse->getPosition(), engine::Point(use.width / 2, use.height + 5));
    tip->removeFromParentAndCleanup(true);
    // The tenth (index 9) scrolls; a code no cell shows changes nothing.
    depot->tasktToUseItem("item43");
    for (int i = 0; i < 60; ++i) step(1.0f / 60);
    EXPECT_NE(cellOf(depot, "item43")->getChildByTag(1000), nullptr);
    // Three rows of a fixed 225 points; the tenth cell's row is row 2 (9 / 4).
    const float row = RetinaTools::RetinaScale(225);
    // The jump uses its own row height of 225 scaled points, not the grid's. At a scale of 1,
    // three rows are 675 and row 2 starts 450 down, so y is the view's height less 225.
    float y = grid->getViewSize().height - (static_cast<float>(static_cast<int>(3 * row)) - 2 * row);
    // A positive value is cut to 0, the bottom of the grid. A value of 0 or less goes a further
    // twentieth of the window's height down.
    y = y > 0 ? 0 : y - director()->getWinSize().height * 0.05f;
    // Guards the checks below: if the target were the starting offset, they would pass without any
    // scrolling.
    EXPECT_NE(y, top.y);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, y);
    EXPECT_FLOAT_EQ(grid->getContentOffset().x, 0);
    // Four rows: the same row lies below the view's height, and the offset goes a twentieth of the
    // window further.
    own({{"item11", 1},
         {"item12", 1},
         {"item13", 1},
         {"item14", 1},
         {"item15", 1},
         {"item16", 1},
         {"item17", 1},
         {"item18", 1},
         {"item41", 1},
         {"item42", 1},
         {"item43", 1},
         {"item44", 1},
         {"item21", 1}});
    tab(depot, 2);
    // The added item14 moves item42 from index 8 to index 9. The same code that did not scroll
    // before now does, because the place of the cell decides and not the item.
    ASSERT_EQ(depot->cells()[9]->getItemData()->code, "item42");
    depot->tasktToUseItem("item42");
    for (int i = 0; i < 60; ++i) step(1.0f / 60);
    const float below = grid->getViewSize().height - (static_cast<float>(static_cast<int>(4 * row)) - 2 * row);
    // With four rows the target is the view's height less two rows, 450 at a scale of 1. This
    // check makes sure that the branch with the extra twentieth is the one tested.
    ASSERT_LT(below, 0);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, below - director()->getWinSize().height * 0.05f);
    depot->tasktToUseItem("item99");
    int arrows = 0;
    for (StorageCellWin* cell : depot->cells()) arrows += cell->getChildByTag(1000) ? 1 : 0;
    // The one arrow is that of item42 from the jump before: the unknown code neither added an
    // arrow nor took this one away.
    EXPECT_EQ(arrows, 1);
}

}  // namespace
