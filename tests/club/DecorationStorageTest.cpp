// The decoration storage window: pieces merged by code and counted, categories, the grid and its re-layout
// after sales, using a stored piece (saved, bought in this decoration, or a covering) and selling from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "club/Building.h"
#include "club/FitmentItemButtonWin.h"
#include "club/FitmentRootWin.h"
#include "club/FitmentStorageItemCellWin.h"
#include "club/FitmentStorageTip.h"
#include "club/FitmentStorageWin.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/ItemObjectManager.h"
#include "data/ConfigLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/RootWin.h"
#include "support/ClubFixture.h"

namespace {

// Prices, levels and degrees are strings, as the tests feed them through loadConfig. The ornaments
// or1 to or9 exist to give more than eight distinct codes. or8, or9 and the treasure bowl share
// one skincode, so a merge by picture instead of by code would show up as too few cells. Only ch_a
// has a "lang" row, which is why names are checked on that piece alone.
const char* kStorageBundle = R"({
  "build": [
    {"code": "fl_a", "type": "floor", "skincode": "sk_fl01", "price": "100", "sellPrice": "40", "buytype": "0", "degree": "5", "sale": "1"},
    {"code": "fl_b", "type": "floor", "skincode": "sk_fl02", "price": "30", "sellPrice": "12", "buytype": "1", "degree": "7", "sale": "1"},
    {"code": "ch_a", "type": "chair", "skincode": "sk_ch01", "icon": "ic_ch01", "price": "300", "sellPrice": "90", "buytype": "0", "degree": "5", "sale": "1", "width": "1", "height": "1", "rectWidth": "64", "rectHeight": "32"},
    {"code": "ch_b", "type": "chair", "skincode": "sk_ch02", "icon": "ic_ch02", "price": "200", "sellPrice": "50", "buytype": "0", "degree": "3", "sale": "1", "width": "1", "height": "1"},
    {"code": "or1", "type": "ornament", "skincode": "sk_or01", "price": "10", "sellPrice": "4", "buytype": "0", "degree": "1", "sale": "1", "width": "1", "height": "1"},
    {"code": "or2", "type": "ornament", "skincode": "sk_or02", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or3", "type": "ornament", "skincode": "sk_or03", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or4", "type": "ornament", "skincode": "sk_or04", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or5", "type": "ornament", "skincode": "sk_or05", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or6", "type": "ornament", "skincode": "sk_or06", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or7", "type": "ornament", "skincode": "sk_or07", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or8", "type": "ornament", "skincode": "sk_or08", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "or9", "type": "ornament", "skincode": "sk_or08", "price": "10", "sellPrice": "4", "buytype": "0", "sale": "1", "width": "1", "height": "1"},
    {"code": "zs_treasureBowl", "type": "ornament", "skincode": "sk_or08", "price": "0", "buytype": "0", "sale": "0", "width": "1", "height": "1"}
  ],
  "lang": [
    {"code": "ch_a", "name": "皮沙发", "desc": "舒服的沙发"}
  ]
})";

// Page numbers of the category buttons, also used as the text of the page notification. They must
// agree with the button order in the storage window; the floor page is used below as a plain 2.
constexpr int kChair = 6, kOrnament = 7, kAll = 8;

// Each test stocks the manager's storageList, opens the storage window through the decoration
// window's button handler and then drives it by calling the handlers of its cells and tips.
// Results are read back from three places: the cells on show, the pending coins and luxury of the
// decoration window, and the manager's lists of stored, new and changed pieces. Pieces go into the
// list before the window is opened, since openStorage is what brings up the cells the tests read.
class DecorationStorageTest : public ClubFixture {
protected:
    // The order matters: the configuration is loaded before any piece is looked up by code, and
    // the club exists before the decoration window is opened on it. A failed ASSERT in SetUp makes
    // gtest skip the test body, so the bodies may use window without checking it.
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(kStorageBundle));
        Global::instance()->ownPlayer.res.level = 30;
        club = showClub();
        // The cast yields null if the loader gives another class, which the assertion catches
        // before initData is called on it.
        window = dynamic_cast<FitmentRootWin*>(
            Global::openSubUI("frm_DecorateMain.ccbi", "DecorateMainLayer", FitmentRootWinLoader::loader(), club));
        ASSERT_NE(window, nullptr);
        window->initData();
    }
    static ItemObjectManager* tracker() { return Global::instance()->itemObjectManager; }
    // A saved piece in storage.
    static Building* store(const std::string& code, int id) {
        Building* b = building(code, id);
        // Both flags are 1, so the piece counts as packed now and as packed before this
        // decoration. oldPack stays 1 on the item when the piece is later taken out.
        b->pack = b->oldPack = 1;
        tracker()->storageList->addObject(b);
        return b;
    }
    // The window is read from Global after the press. The pointer is good for one opening only:
    // closing clears it there, so tests that open the storage twice must take the returned pointer
    // again.
    FitmentStorageWin* openStorage() {
        window->onStorageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        return Global::instance()->fitmentStorageWin;
    }
    // Gives null once the storage is closed and a step has run, which is how the tests tell that
    // the window went away by itself after a use and stayed after a sale.
    RootWin* storageFrame() const {
        return dynamic_cast<RootWin*>(window->getChildByTag(FitmentRootWin::kStorageFrameTag));
    }
    // Changes the page by the notification instead of a button press, with the page number sent as
    // text, for example "7" for ornaments.
    static void showPage(int index) {
        engine::NotificationCenter::getInstance()->postNotification(FitmentItemButtonWin::kOpenPage,
                                                                    engine::String::create(std::to_string(index)));
    }
    // Copies the pointers out of the window's array, so the vector is a snapshot. Selling and
    // changing pages alter the array, so the tests call this again after each such step instead of
    // keeping the result.
    static std::vector<FitmentStorageItemCellWin*> cells(FitmentStorageWin* storage) {
        std::vector<FitmentStorageItemCellWin*> out;
        for (unsigned int i = 0; i < storage->storageCells->count(); ++i)
            out.push_back(static_cast<FitmentStorageItemCellWin*>(storage->storageCells->objectAtIndex(i)));
        return out;
    }
    // Looks only among the cells of the page on show, so a piece that is stored but belongs to
    // another category also gives null.
    static FitmentStorageItemCellWin* cellOf(FitmentStorageWin* storage, const std::string& code) {
        for (FitmentStorageItemCellWin* cell : cells(storage))
            if (cell->getCode() == code) return cell;
        return nullptr;
    }
    // Sends the full touch, down and then up inside, as a finger would. The tip is found as a
    // child of the tapped cell; null means that the tap opened none.
    static FitmentStorageTip* tap(FitmentStorageItemCellWin* cell) {
        cell->onClicked(nullptr, engine::kControlEventTouchDown);
        cell->onClicked(nullptr, engine::kControlEventTouchUpInside);
        std::vector<FitmentStorageTip*> tips = childrenOf<FitmentStorageTip>(cell);
        return tips.empty() ? nullptr : tips.back();
    }
    // Sells one piece of the code, not the whole pile: with "or1 x2" on show it has to be called
    // twice to remove the cell. The helper returns void because ASSERT needs that, and a failed
    // ASSERT leaves only the helper, so the calling test runs on.
    static void sell(FitmentStorageWin* storage, const std::string& code) {
        FitmentStorageItemCellWin* cell = cellOf(storage, code);
        ASSERT_NE(cell, nullptr) << code;
        FitmentStorageTip* tip = tap(cell);
        ASSERT_NE(tip, nullptr);
        tip->onSaleButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    }
    // Gives one string per cell in the order of the window's array, such as "ch_a x3", so a single
    // comparison covers merging, counts and order.
    static std::vector<std::string> countsOf(FitmentStorageWin* storage) {
        std::vector<std::string> out;
        for (FitmentStorageItemCellWin* cell : cells(storage))
            out.push_back(cell->getCode() + " " + cell->getCountLabel()->getString());
        return out;
    }
    // Where the grid puts cell k of n, measured from the first cell.
    static engine::Point gridPoint(FitmentStorageWin* storage, int k, int n) {
        // The expected place is worked out from the view and cell sizes alone, independently of
        // the window's own layout code. It reads the size of the first cell, so there must be at
        // least one.
        const engine::Size view = storage->getItemList()->getViewSize();
        const engine::Size cell = cells(storage).at(0)->getContentSize();
        // Four columns leave five gaps across and two visible rows leave three gaps down. A view
        // 500 wide with cells 100 wide gives gx = (500 - 400) / 5 = 20.
        const double gx = (view.width - 4.0 * cell.width) / 5, gy = (view.height - 2.0 * cell.height) / 3;
        // Rounds up to whole rows: 8 cells give 11 / 4 = 2, 9 and 10 cells give 3.
        const int lines = (n + 3) / 4;
        // Up to eight cells fit the view, so the content is as high as the view. Beyond that each
        // row adds a cell and a gap, plus the closing gap: nine cells need three cell heights and
        // four gaps.
        const double h = n > 8 ? (lines + 1) * gy + lines * cell.height : view.height;
        // The result is the centre of the cell. Rows are counted down from the top while y grows
        // upward, hence the subtraction from h. Cell 5 falls in column 1, row 1; with 100 wide
        // cells and gaps of 20 its x is 120 + 20 + 50 = 190.
        return {static_cast<float>((cell.width + gx) * (k % 4) + gx + cell.width / 2),
                static_cast<float>(h - ((cell.height + gy) * (k / 4) + gy + cell.height / 2))};
    }
    // The expected point is computed in double and cut to float, so an exact comparison could fail
    // on rounding. The message shows both points.
    static testing::AssertionResult near(const engine::Point& a, const engine::Point& b) {
        if (std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
    }
    // Finds the first item on the map layer with that id. Unsaved items share kUnsavedId, so
    // asking for that id answers whether there is one, not which one.
    static ItemObject* nodeWithId(int id) {
        for (ItemObject* item : Global::instance()->itemObjectLayer->items())
            if (item->id == id) return item;
        return nullptr;
    }

    GameScene* club = nullptr;
    // Holds the running totals, pendingCoins and pendingLuxury, that sales and uses in the storage
    // window change.
    FitmentRootWin* window = nullptr;
};

}  // namespace

// Checks the merged cells on four pages in turn, then the tip opened from a cell and the one piece
// whose sell button is off.
TEST_F(DecorationStorageTest, PiecesMergeByCodeWithTheirCountsUnderEachCategory) {
    // Three ids under one code must end up as one cell with "x3".
    for (int id : {101, 102, 103}) store("ch_a", id);
    store("ch_b", 104);
    store("or1", 105);
    FitmentStorageWin* storage = openStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_NE(storageFrame(), nullptr);
    // Five pieces are stored, but the expected number is 3: this counts distinct codes.
    EXPECT_EQ(storage->getCountByType(), 3);
    // "all" is pressed on entering.
    EXPECT_FALSE(storage->getCategoryButton(kAll)->getMenuButton()->isEnabled());
    EXPECT_EQ(storage->getCurrentItemButtonNode(), storage->getCategoryButton(kAll));
    EXPECT_EQ(countsOf(storage), (std::vector<std::string>{"ch_a x3", "ch_b x1", "or1 x1"}));
    EXPECT_EQ(cellOf(storage, "ch_a")->getCurrentBuilding()->id, 101);  // the first piece stands for its code
    EXPECT_EQ(cellOf(storage, "ch_a")->getNameLabel()->getString(), "皮沙发");

    struct Case {
        int page;
        std::vector<std::string> cells;
    };
    // Page 0 has nothing stored and must show no cells. The "all" page comes last because the tap
    // after the loop needs the ch_a cell on show.
    for (const Case& c : {Case{kChair, {"ch_a x3", "ch_b x1"}}, Case{kOrnament, {"or1 x1"}}, Case{0, {}},
                          Case{kAll, {"ch_a x3", "ch_b x1", "or1 x1"}}}) {
        SCOPED_TRACE(c.page);
        storage->getCategoryButton(c.page)->press();
        EXPECT_EQ(countsOf(storage), c.cells);
        // Counts the nodes in the container as well as the array, so cells of the previous page
        // that were dropped from the array but left on screen would be noticed.
        EXPECT_EQ(childrenOf<FitmentStorageItemCellWin>(storage->getItemContainer()).size(), c.cells.size());
        // The pressed button is the one that is disabled; pressing another must enable it again.
        for (int i = 0; i < FitmentStorageWin::kCategoryCount; ++i)
            EXPECT_EQ(storage->getCategoryButton(i)->getMenuButton()->isEnabled(), i != c.page) << i;
    }
    // The tip copies the count; the treasure bowl cannot be sold from storage.
    FitmentStorageTip* tip = tap(cellOf(storage, "ch_a"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getCountLabel()->getString(), "x3");
    EXPECT_EQ(tip->getNameLabel()->getString(), "皮沙发");
    EXPECT_TRUE(tip->getSellButton()->isEnabled());
    EXPECT_TRUE(cellOf(storage, "ch_a")->getChooseMark()->isVisible());
    tip->close();
    EXPECT_FALSE(cellOf(storage, "ch_a")->getChooseMark()->isVisible());
    // The frame is closed and a step run before the storage is opened again, so the bowl is looked
    // up in a new window and not in the one that was built without it.
    storageFrame()->close();
    step(0);
    store("zs_treasureBowl", 106);
    storage = openStorage();
    tip = tap(cellOf(storage, "zs_treasureBowl"));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->getSellButton()->isEnabled());
}

// Starts with eleven pieces under ten codes, so three rows and a scrolling list, and sells down
// past the limit of eight to nothing, checking positions at ten, nine and eight cells.
TEST_F(DecorationStorageTest, SellingLaysTheRestOutAgainAndStopsScrollingAtEight) {
    store("or1", 201);
    store("or1", 202);
    const char* codes[] = {"or2", "or3", "or4", "or5", "or6", "or7", "or8", "or9", "ch_a"};
    int id = 203;
    // The ids run from 203 to 211. ch_a is stored last and so sits in the last cell, which lets
    // its sale later remove the end of the grid.
    for (const char* code : codes) store(code, id++);
    FitmentStorageWin* storage = openStorage();
    ASSERT_EQ(cells(storage).size(), 10u);
    EXPECT_TRUE(storage->getItemList()->isTouchEnabled());
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(near(cells(storage)[k]->getPosition(), gridPoint(storage, k, 10))) << k;

    sell(storage, "or1");  // one of two
    EXPECT_EQ(cellOf(storage, "or1")->getCountLabel()->getString(), "x1");
    // The coins are the sellPrice of 4, not the price of 10, because a saved piece is sold.
    EXPECT_EQ(window->pendingCoins, 4);
    // Eleven pieces less one; the ten here are pieces, and match the number of cells only by the
    // choice of data.
    EXPECT_EQ(tracker()->storageList->count(), 10u);
    EXPECT_NE(storageFrame(), nullptr);  // the window stays

    sell(storage, "or1");  // the last: its cell goes and the gap closes
    step(0);
    EXPECT_EQ(cellOf(storage, "or1"), nullptr);
    ASSERT_EQ(cells(storage).size(), 9u);
    showPage(kOrnament);  // another page and back: the sold-out code stays gone
    showPage(kAll);
    EXPECT_EQ(cellOf(storage, "or1"), nullptr);
    ASSERT_EQ(cells(storage).size(), 9u);
    EXPECT_EQ(childrenOf<FitmentStorageItemCellWin>(storage->getItemContainer()).size(), 9u);
    // or2 has moved up into the place or1 left, so the order of the others is kept.
    EXPECT_EQ(cells(storage)[0]->getCode(), "or2");
    // Nine cells still need a third row, so the positions use the taller content and scrolling
    // stays on.
    for (int k = 0; k < 9; ++k) EXPECT_TRUE(near(cells(storage)[k]->getPosition(), gridPoint(storage, k, 9))) << k;
    EXPECT_TRUE(storage->getItemList()->isTouchEnabled());
    EXPECT_TRUE(storage->isDownTagScheduled());

    // The ninth cell goes, and the rest fit the view. Touch, the scroll hint and its timer must
    // all be switched off together, and the content height must shrink back to that of the view,
    // or the eight cells would be placed for three rows.
    sell(storage, "ch_a");
    ASSERT_EQ(cells(storage).size(), 8u);
    EXPECT_FALSE(storage->getItemList()->isTouchEnabled());
    EXPECT_FALSE(storage->getDownTagRight()->isVisible());
    EXPECT_FALSE(storage->isDownTagScheduled());
    EXPECT_FLOAT_EQ(storage->getItemList()->getContentSize().height, storage->getItemList()->getViewSize().height);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(near(cells(storage)[k]->getPosition(), gridPoint(storage, k, 8))) << k;
    // Sold pieces go in the save with their sale flag.
    int sold = 0;
    for (unsigned int i = 0; i < tracker()->changedItems->count(); ++i)
        sold += static_cast<ItemObject*>(tracker()->changedItems->objectAtIndex(i))->del;
    // del is added as a number, so the sum counts flagged entries: two or1 and one ch_a. Items
    // without the flag would add nothing.
    EXPECT_EQ(sold, 3);
    // Both or1 sales and the chair at its sellPrice: 98 in all.
    EXPECT_EQ(window->pendingCoins, 4 + 4 + 90);

    // Selling everything leaves an empty list that nothing measures.
    for (const char* code : {"or2", "or3", "or4", "or5", "or6", "or7", "or8", "or9"}) sell(storage, code);
    step(0);
    EXPECT_TRUE(cells(storage).empty());
    EXPECT_EQ(tracker()->storageList->count(), 0u);
    // A page change on an empty storage goes through the layout again with no first cell to take a
    // size from.
    showPage(kOrnament);
    EXPECT_TRUE(cells(storage).empty());
    EXPECT_FLOAT_EQ(storage->getItemList()->getContentSize().height, storage->getItemList()->getViewSize().height);
}

// Covers opening, laying out and closing with nothing stored, where the content must keep the
// height of the view.
TEST_F(DecorationStorageTest, AnEmptyStorageOpensWithoutCells) {
    FitmentStorageWin* storage = openStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(cells(storage).empty());
    EXPECT_FALSE(storage->getItemList()->isTouchEnabled());
    EXPECT_FLOAT_EQ(storage->getItemList()->getContentSize().height, storage->getItemList()->getViewSize().height);
    // Called directly with no cells; it has to return without needing one to measure.
    storage->resetCellPosition();
    // After the close handler and a step both traces of the window must be gone, the frame in the
    // decoration window and the pointer in Global.
    storage->onClosedBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(storageFrame(), nullptr);
    EXPECT_EQ(Global::instance()->fitmentStorageWin, nullptr);
}

// Two chairs of one code lie in storage, a purchase of this decoration and a saved one. Using them
// one after the other shows the two ways out: the purchase is replaced by a new item in newItems,
// the saved chair returns under its own id and is listed in changedItems.
TEST_F(DecorationStorageTest, UsingAPurchaseStoredInThisDecorationMakesAFreshUnsavedItem) {
    ItemObject* bought = ItemObject::create();
    bought->initialize(*ConfigLogic::create()->getBuildConfigByCode("ch_a"), true);
    // The item is made directly, not through the shop, so the test books the purchase itself: the
    // price of 300 and the degree of 5 from the ch_a row.
    window->setTempMoney(-300);
    window->setTempCostlyDegree(5);
    // Keeps the item alive after packing and use. Without it the memory could be reused and the
    // later test that fresh is another object would mean nothing.
    engine::RefPtr<ItemObject> old(bought);
    // Read before packing, as it is the key the stored record carries in tmpID: an unsaved piece
    // has no id of its own to be recognised by.
    const int oldClientId = bought->clientId;
    bought->pack();
    ASSERT_EQ(tracker()->storageList->count(), 1u);
    auto* stored = static_cast<Building*>(tracker()->storageList->objectAtIndex(0));
    EXPECT_EQ(stored->id, Building::kUnsavedId);
    EXPECT_EQ(stored->tmpID, oldClientId);
    store("ch_a", 301);  // a saved chair of the same code

    FitmentStorageWin* storage = openStorage();
    // The unsaved and the saved chair merge into one cell, because only the code counts. The
    // purchase was stored first, so it stands for the pair and is the one that Use takes.
    EXPECT_EQ(countsOf(storage), (std::vector<std::string>{"ch_a x2"}));
    FitmentStorageTip* tip = tap(cellOf(storage, "ch_a"));
    ASSERT_NE(tip, nullptr);
    tip->onUseButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(storageFrame(), nullptr);
    // The purchase's stored node is no purchase any more; a new unsaved chair floats at the door.
    EXPECT_FALSE(tracker()->newItems->containsObject(old.get()));
    ASSERT_EQ(tracker()->newItems->count(), 1u);
    auto* fresh = static_cast<ItemObject*>(tracker()->newItems->objectAtIndex(0));
    EXPECT_NE(fresh, old.get());
    EXPECT_EQ(fresh->id, Building::kUnsavedId);
    EXPECT_EQ(fresh->code, "ch_a");
    // The new item gets its own client id, so it cannot be mistaken for the packed one.
    EXPECT_NE(fresh->clientId, oldClientId);
    EXPECT_EQ(fresh->state, 0);
    // The cast makes both sides Node pointers, so the comparison is between the same types.
    EXPECT_EQ(fresh->getParent(), static_cast<engine::Node*>(Global::instance()->itemObjectLayer));
    EXPECT_TRUE(Global::instance()->movedItems->containsObject(fresh));
    // Only the saved chair stays in storage; the luxury of the purchase is counted again.
    ASSERT_EQ(tracker()->storageList->count(), 1u);
    EXPECT_EQ(static_cast<Building*>(tracker()->storageList->objectAtIndex(0))->id, 301);
    EXPECT_EQ(window->pendingLuxury, 5);
    // The total stays at one price; taking the chair out again must not charge another 300.
    EXPECT_EQ(window->pendingCoins, -300);  // bought once

    // The saved one comes out as itself, at the door, recorded for the save.
    storage = openStorage();
    tip = tap(cellOf(storage, "ch_a"));
    tip->onUseButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    // The saved chair can be looked up by id because it keeps 301 on leaving storage, unlike the
    // purchase.
    ItemObject* saved = nodeWithId(301);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->state, 0);
    // It still carries the mark of having been packed before this decoration, although it now
    // stands on the map.
    EXPECT_EQ(saved->oldPack, 1);
    EXPECT_TRUE(tracker()->changedItems->containsObject(saved));
    EXPECT_EQ(tracker()->storageList->count(), 0u);
}

// A floor has no place at the door: using it swaps it with the one on show, so one piece leaves
// the storage and another enters.
TEST_F(DecorationStorageTest, UsingAStoredFloorPutsTheShownFloorInStorage) {
    GameMap* map = Global::instance()->gameMap;
    ASSERT_NE(map, nullptr);
    map->initFloorFromServer(building("fl_a", 401));
    Building* spare = store("fl_b", 402);
    FitmentStorageWin* storage = openStorage();
    storage->getCategoryButton(2)->press();  // "floor"
    ASSERT_EQ(countsOf(storage), (std::vector<std::string>{"fl_b x1"}));
    tap(cellOf(storage, "fl_b"))->onUseButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    // The stored record itself becomes the current floor, not a copy of it; the pointers are
    // compared.
    EXPECT_EQ(map->getCurrentFloor(), spare);
    EXPECT_EQ(map->getFloorLayerName(), "sk_fl02");
    // The luxury changes by the difference of the two degrees, 7 for the new floor less 5 for the
    // old one.
    EXPECT_EQ(window->pendingLuxury, 7 - 5);
    storage = openStorage();
    storage->getCategoryButton(2)->press();
    // fl_b has left the list and fl_a has taken its place, still one cell on the floor page.
    EXPECT_EQ(countsOf(storage), (std::vector<std::string>{"fl_a x1"}));
    EXPECT_EQ(cellOf(storage, "fl_a")->getCurrentBuilding()->pack, 1);
}

TEST_F(DecorationStorageTest, APurchaseSoldFromStorageIsSoldEvenBesideTheLastChair) {
    // A saved chair is the only one on the map, and the count of 1 is checked before the purchase
    // so that the later count has a known start.
    Building* placed = building("ch_b", 501);
    ItemObject* onlyChair = ItemObject::create();
    onlyChair->initialize(placed);
    ASSERT_EQ(Global::instance()->itemObjectLayer->getItemObjectCountByType("chair"), 1);
    ItemObject* bought = ItemObject::create();
    bought->initialize(*ConfigLogic::create()->getBuildConfigByCode("ch_a"), true);
    bought->state = 1;  // put down, then stored: the club is back to its one chair
    bought->pack();
    FitmentStorageWin* storage = openStorage();
    // Boxes are counted before the sale, so a refusal about the last chair would show as one more,
    // whatever was already open.
    const std::size_t boxesBefore = childrenOf<MsgBoxWin>(director()->getRunningScene()).size();
    sell(storage, "ch_a");
    step(0);
    EXPECT_EQ(childrenOf<MsgBoxWin>(director()->getRunningScene()).size(), boxesBefore);
    EXPECT_EQ(cells(storage).size(), 0u);
    // ch_a costs 300 and its sellPrice is 90, so the total tells the refund of a purchase from the
    // sale of a saved piece. This test books no cost beforehand, which is why the result is plus
    // 300.
    EXPECT_EQ(window->pendingCoins, 300);  // a purchase sells back at its price
    EXPECT_EQ(Global::instance()->itemObjectLayer->getItemObjectCountByType("chair"), 1);
    // Whatever is still listed as new must be in state 3; an empty list passes too.
    for (unsigned int i = 0; i < tracker()->newItems->count(); ++i)
        EXPECT_EQ(static_cast<ItemObject*>(tracker()->newItems->objectAtIndex(i))->state, 3);
    EXPECT_EQ(nodeWithId(Building::kUnsavedId), nullptr);  // nothing left floating at the door
}
