// The backpack and dress-up windows over the own club (only the new-player guide reaches them, so the tests
// open them): the grid, tabs and rebuild after a sale, the sell box's limits, the outfit cells and wearing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/NewGuideLogic.h"
#include "guide/UIGuideLayer.h"
#include "shop/UIBackPackCellLayer.h"
#include "shop/UIBackPackItemCellLayer.h"
#include "shop/UIBackPackLayer.h"
#include "shop/UIBackPackSellBoxLayer.h"
#include "shop/UIDressUpCellLayer.h"
#include "shop/UIDressUpLayer.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallSLLayer.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Opens the backpack window and its sell box over the club scene of a logged-in player and checks
// the cells, the labels and the requests that reach the server. Items are put into PlayerLogic
// first, and the window builds its cells from them when it opens, when a tab is chosen and after a
// sale. Most tests call the button handlers directly; those about touches send a tap through the
// input driver instead, so that the position and the order of the nodes count. Closing a window
// takes a frame, so step(0) comes before checks that it is gone.
class BackpackTest : public MainScreenSession {
protected:
    static engine::Node* club() { return director()->getRunningScene(); }
    // Gives the player an item under the own user id. The grid shows it only once it is built
    // again, so call this before opening the window or choosing a tab.
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, Global::instance()->ownPlayer.id);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static UIBackPackLayer* openBackpack() {
        auto* window = dynamic_cast<UIBackPackLayer*>(Global::openSubUI(
            UIBackPackLayer::kLayoutFile, UIBackPackLayer::kClassName, UIBackPackLayerLoader::loader(), club()));
        // A failed EXPECT does not stop the test, so the callers assert the returned pointer again
        // before using it.
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Props and materials use different cell classes, so asking for one class also shows that no
    // cells of the other kind are left.
    template <class Cell>
    static std::vector<Cell*> cellsOf(UIBackPackLayer* window) {
        return childrenOf<Cell>(window->getGrid()->getContainer());
    }
    // A missing label becomes "(none)", which fails the comparison instead of crashing the test.
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    // Taps the middle of the node, taken in its own coordinates and converted to world ones.
    // Unlike a direct handler call, the tap can be caught by another node that lies over it.
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Point centre = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::InputDriver::tap(centre.x, centre.y);
    }
    // Null when no box is open and also when several are, so a pointer means that exactly one is
    // open.
    static UIBackPackSellBoxLayer* sellBox() {
        std::vector<UIBackPackSellBoxLayer*> boxes = childrenOf<UIBackPackSellBoxLayer>(club());
        return boxes.size() == 1 ? boxes[0] : nullptr;
    }
};

}  // namespace

TEST_F(BackpackTest, PropsFillTwoColumnsFromTheTopAndTheTabsListMaterials) {
    // Seven props (item11, 12, 13, 41 of the player and three more): four rows, the view at the top.
    own("item14", 3);
    own("item15", 1);
    own("item16", 2);
    UIBackPackLayer* window = openBackpack();
    ASSERT_NE(window, nullptr);
    // The window enters itself as the listener for item changes; that is how the grid hears of a
    // sale.
    EXPECT_EQ(ItemLogic::create()->getRefreshItems(), window);
    EXPECT_FALSE(window->getTabButton(0)->isEnabled());
    std::vector<UIBackPackItemCellLayer*> cells = cellsOf<UIBackPackItemCellLayer>(window);
    ASSERT_EQ(cells.size(), 7u);
    engine::ScrollView* grid = window->getGrid();
    // Two columns and three rows fill the view, so a cell is half as wide and a third as high as
    // the view.
    const float width = grid->getViewSize().width / 2, height = grid->getViewSize().height / 3;
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 4 * height);
    // Seven props need four rows and the view shows three, so the offset is 3 - 4 = -1 row.
    // Offsets count upwards from the bottom, and 0 would show the last row instead.
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, grid->getViewSize().height - 4 * height) << "the top row shows";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FLOAT_EQ(cells[i]->getPositionX(), static_cast<float>(i % 2) * width) << i;
        // Cell 0 lies at 4 - 1 = 3 rows, the top one; cell 6 is in column 0 at 4 - 4 = 0 rows, the
        // bottom one.
        EXPECT_FLOAT_EQ(cells[i]->getPositionY(), 4 * height - static_cast<float>(i / 2 + 1) * height) << i;
    }
    UIBackPackItemCellLayer* potion = nullptr;
    // Looked up by code, since the order of the items in the grid is not what is checked here.
    for (UIBackPackItemCellLayer* cell : cells)
        if (cell->getItem()->code == "item11") potion = cell;
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(text(potion->getNameLabel()), "体力药水");
    EXPECT_EQ(text(potion->getCountLabel()), "x6");
    EXPECT_TRUE(potion->getUseButton()->isEnabled());

    // Materials (item type 0) on the rewards and materials tabs, in material cells.
    own("item31", 4);
    window->onMaterialBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(window->getTabButton(0)->isEnabled());
    EXPECT_FALSE(window->getTabButton(2)->isEnabled());
    EXPECT_TRUE(cellsOf<UIBackPackItemCellLayer>(window).empty());
    std::vector<UIBackPackCellLayer*> materials = cellsOf<UIBackPackCellLayer>(window);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0]->getCode(), "item31");
    EXPECT_EQ(materials[0]->getSellPrice(), 20);
    window->onRewardBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_FALSE(window->getTabButton(1)->isEnabled());
    EXPECT_TRUE(window->getTabButton(2)->isEnabled());
    EXPECT_EQ(cellsOf<UIBackPackCellLayer>(window).size(), 1u);

    window->onClosedBtnClicked(nullptr, kControlEventTouchUpInside);
    // The listener slot is read only after a frame, when the closed window is really gone.
    step(0);
    EXPECT_EQ(ItemLogic::create()->getRefreshItems(), nullptr) << "its listener slot goes with it";
}

TEST_F(BackpackTest, TappingATabButtonShowsItsTab) {
    UIBackPackLayer* window = openBackpack();
    ASSERT_NE(window, nullptr);
    // The current tab's button is off, so each tap goes to another one.
    for (int tab : {2, 1, 0}) {
        tapNode(window->getTabButton(tab));
        step(0);
        EXPECT_EQ(window->getTab(), tab);
        // Exactly one button is off after each tap, the one of the tab shown: with tab 2 open, 0
        // and 1 are on.
        for (int other : {0, 1, 2}) EXPECT_EQ(window->getTabButton(other)->isEnabled(), other != tab) << tab;
    }
}

TEST_F(BackpackTest, ASaleSendsTheCountAndTheGridComesBackWhereItWasScrolled) {
    // With these three there are seven props and so four rows, one more than fits, which gives the
    // grid room to scroll.
    own("item14", 3);
    own("item15", 1);
    own("item16", 2);
    UIBackPackLayer* window = openBackpack();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* grid = window->getGrid();
    // The top row in view, scrolled a little.
    grid->setContentOffset(engine::Point(0, grid->getContentOffset().y + 10));
    // Read back from the grid, 10 above the opening offset, so that a rebuild that jumps back to
    // the top would be noticed.
    const float scrolled = grid->getContentOffset().y;
    UIBackPackItemCellLayer* first = cellsOf<UIBackPackItemCellLayer>(window).front();
    ASSERT_NE(first, nullptr);
    // The code and count are copied before the sale, because the sale lowers the item's count and
    // replaces the cells.
    const std::string code = first->getItem()->code;
    const int owned = first->getItem()->num;
    // The box starts at 1 and one press of add makes it 2, so fewer than two owned would keep the
    // count at 1.
    ASSERT_GE(owned, 2);
    // The sell button is the cell's second button.
    std::vector<engine::ControlButton*> buttons = childrenOf<engine::ControlButton>(first);
    ASSERT_EQ(buttons.size(), 2u);
    first->onSellBtnClicked(buttons[1], kControlEventTouchUpInside);
    UIBackPackSellBoxLayer* box = sellBox();
    ASSERT_NE(box, nullptr);
    box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);
    // sentBy runs the action and gives the number of requests it caused; the sale must be a single
    // one.
    EXPECT_EQ(sentBy([&] { box->onOkBtnClicked(nullptr, kControlEventTouchUpInside); }), 1u);
    const auto sold = server.requestsNamed("sellItem");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].params()["code"], code);
    EXPECT_EQ(sold[0].params()["num"], "2");
    EXPECT_EQ(sellBox(), nullptr);
    // The own count falls by the two sold, for instance from 6 to 4.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode(code)->num, owned - 2);
    std::vector<UIBackPackItemCellLayer*> rebuilt = cellsOf<UIBackPackItemCellLayer>(window);
    ASSERT_FALSE(rebuilt.empty());
    // Only the addresses are compared; the old cell must not be used any more after the rebuild.
    EXPECT_NE(rebuilt.front(), first) << "the cells are made again";
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, scrolled) << "at the same place";

    // A button scrolled out of the view does nothing.
    grid->setContentOffset(engine::Point(0, grid->getViewSize().height + 200));
    // The content's lower edge now lies 200 above the top of the view, so no cell is visible. The
    // cell is fetched again, as the earlier one went with the rebuild.
    UIBackPackItemCellLayer* hidden = cellsOf<UIBackPackItemCellLayer>(window).front();
    // The handler is called directly, past the touch handling, so it must itself notice that the
    // button is out of view.
    hidden->onSellBtnClicked(childrenOf<engine::ControlButton>(hidden)[1], kControlEventTouchUpInside);
    EXPECT_EQ(sellBox(), nullptr);
}

// Each cell takes only the touches on itself, so the first cell's button is not covered by the cells made
// after it.
TEST_F(BackpackTest, ATouchOnTheFirstCellsUseButtonUsesItsItem) {
    UIBackPackLayer* window = openBackpack();
    ASSERT_NE(window, nullptr);
    std::vector<UIBackPackItemCellLayer*> cells = cellsOf<UIBackPackItemCellLayer>(window);
    // There must be cells made after the first one, or none could cover its button.
    ASSERT_GE(cells.size(), 3u);
    UIBackPackItemCellLayer* first = cells.front();
    engine::ControlButton* use = first->getUseButton();
    ASSERT_TRUE(use->isEnabled());
    const std::string code = first->getItem()->code;
    EXPECT_EQ(sentBy([&] { tapNode(use); }), 1u);
    const auto used = server.requestsNamed("useItem");
    ASSERT_EQ(used.size(), 1u);
    // The code tells which cell took the touch: a later cell catching it would send another item's
    // code.
    EXPECT_EQ(used[0].params()["code"], code);
}

TEST_F(BackpackTest, TheSellBoxKeepsItsCountBetweenOneAndTheOwnedCount) {
    struct Case {
        int owned;
        int price;
        std::vector<char> presses;  // '+', '-', 'M' (max)
        int count;
        // Kept as text because it is compared with the label.
        const char* total;
    };
    // The count starts at 1 and stops at both ends. With 3 owned, five presses of add end at 3,
    // and 3 x 300 = 900; add and three times minus go 2, 1, 1, 1 and leave 300; max and minus go
    // 3, 2 and give 600. With one owned no press changes anything.
    const Case cases[] = {
        {3, 300, {'+', '+', '+', '+', '+'}, 3, "900"},
        {3, 300, {'+', '-', '-', '-'}, 1, "300"},
        {3, 300, {'M', '-'}, 2, "600"},
        {1, 300, {'+', 'M', '-'}, 1, "300"},
        {5, 1, {'M'}, 5, "5"},
        {3, 2000000000, {'M'}, 3, "2147483647"},  // the total saturates
    };
    for (const Case& c : cases) {
        auto* box = dynamic_cast<UIBackPackSellBoxLayer*>(
            Global::openSubUI(UIBackPackSellBoxLayer::kLayoutFile, UIBackPackSellBoxLayer::kClassName,
                              UIBackPackSellBoxLayerLoader::loader(), club()));
        ASSERT_NE(box, nullptr);
        engine::RefPtr<ItemObj> item(ItemObj::createForCode("item17", 10001));
        // Count and price are set before setInfo, which fills the box's labels from them. The item
        // is not put among the player's items, since nothing is sold here.
        item->num = c.owned;
        item->config.sellprice = c.price;
        box->setInfo(item.get());
        EXPECT_EQ(text(box->getLabel("m_countLabel")), "1");
        EXPECT_EQ(text(box->getLabel("m_priceLabel")), std::to_string(c.price));
        for (char press : c.presses) {
            if (press == '+') box->onAddBtnClicked(nullptr, kControlEventTouchUpInside);
            if (press == '-') box->onMinusBtnClicked(nullptr, kControlEventTouchUpInside);
            if (press == 'M') box->onMaxBtnClicked(nullptr, kControlEventTouchUpInside);
        }
        EXPECT_EQ(box->getCount(), c.count) << c.owned;
        EXPECT_EQ(text(box->getLabel("m_countLabel")), std::to_string(c.count));
        // In the last case 3 x 2000000000 = 6000000000 does not fit a 32-bit int, so the label
        // stays at the largest one, 2147483647.
        EXPECT_EQ(text(box->getLabel("m_totalPriceLabel")), c.total);
        // Each box is closed, and a frame run, before the next case opens its own.
        box->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
        step(0);
        EXPECT_EQ(sellBox(), nullptr);
    }
    EXPECT_TRUE(server.requestsNamed("sellItem").empty()) << "cancel sells nothing";
}

namespace {

// The shipped tables with the guide's outfit "nplayer02" among the men's outfits.
class DressUpTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // The ordered variant keeps the keys in the order of the shipped table, where the plain
        // json type would sort them.
        nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(dataFile("files/json/all.json"));
        // A copy of the first row, so the new outfit has all the fields an outfit needs and the
        // shipped row stays as it is. Only code, sex and charm are replaced.
        nlohmann::ordered_json row = bundle["fashion"][0];
        row["code"] = "nplayer02";
        row["sex"] = "1";
        row["charm"] = "12";
        bundle["fashion"].push_back(row);
        // The table has to be loaded before the login enters the club, so that the session works
        // with the added outfit from the start. A failed assert in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(loadConfig(bundle.dump()));
        ASSERT_TRUE(loginAndEnterOwnClub());
    }
    static engine::Node* club() { return director()->getRunningScene(); }
    static UIDressUpLayer* openDressUp() {
        auto* window = dynamic_cast<UIDressUpLayer*>(Global::openSubUI(
            UIDressUpLayer::kLayoutFile, UIDressUpLayer::kClassName, UIDressUpLayerLoader::loader(), club()));
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Cells without a row are skipped; null means that no cell shows the outfit. A pointer got
    // here is out of date once the cells are made again.
    static UIDressUpCellLayer* cellOf(UIDressUpLayer* window, const std::string& code) {
        for (UIDressUpCellLayer* cell : window->cells())
            if (cell->getRow() && cell->getRow()->code == code) return cell;
        return nullptr;
    }
};

}  // namespace

TEST_F(DressUpTest, CellsShowTheOwnSexsOutfitsWithTheWornOneChosenAndTheGuidesOutfitTagged) {
    UIDressUpLayer* window = openDressUp();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Global::instance()->dressUpLayer, window);
    std::vector<UIDressUpCellLayer*> cells = window->cells();
    ASSERT_EQ(cells.size(), 15u) << "14 men's outfits and the guide's";
    for (UIDressUpCellLayer* cell : cells) {
        const std::string& code = cell->getRow()->code;
        // Tag 101 is how the guide finds its cell; the others keep -1, the value of a node without
        // a tag.
        EXPECT_EQ(cell->getTag(), code == "nplayer02" ? 101 : -1) << code;
        EXPECT_EQ(cell->getSelectedMark()->isVisible(), code == "n004") << code;
        const bool owned = code == "n001" || code == "n004" || code == "n007";
        EXPECT_EQ(cell->getLock()->isVisible(), !owned) << code;
    }
    // Four a row, two rows to a view; the list opens at its top.
    engine::ScrollView* list = window->getList();
    const float row = list->getViewSize().height / 2;
    // 15 outfits at four a row need four rows. Each is half a view high, so the content is two
    // views high and the opening offset is minus two rows.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 4 * row);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -(4 * row - list->getViewSize().height));
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 3 * row);
    // Cell 5 is in column 5 % 4 = 1, one quarter of the width from the left.
    EXPECT_FLOAT_EQ(cells[5]->getPositionX(), list->getViewSize().width / 4);
    // The worn outfit is shown; owned, it cannot be asked for.
    ASSERT_NE(window->getCurrent(), nullptr);
    EXPECT_EQ(window->getCurrent()->code, "n004");
    EXPECT_FALSE(window->getAskButton()->isEnabled());

    // The guide's tap on its cell shows its outfit, which can be asked for.
    auto* guideCell = dynamic_cast<UIDressUpCellLayer*>(window->getList()->getContainer()->getChildByTag(101));
    ASSERT_NE(guideCell, nullptr);
    // Tapping a cell only chooses the outfit: the mark and the shown outfit change, and nothing is
    // worn yet.
    guideCell->onButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(window->getCurrent()->code, "nplayer02");
    // The charm of 12 comes from the row added in SetUp.
    EXPECT_EQ(window->getCharmLabel()->getString(), "12");
    EXPECT_TRUE(window->getAskButton()->isEnabled());
    EXPECT_TRUE(guideCell->getSelectedMark()->isVisible());
    EXPECT_FALSE(cellOf(window, "n004")->getSelectedMark()->isVisible());
    // Not owned: replacing sends nothing and opens the purchase box on the club for the outfit; asking opens
    // the gift picker asking for it.
    EXPECT_EQ(sentBy([&] { window->onReplaceBtnClicked(nullptr, kControlEventTouchUpInside); }), 0u);
    std::vector<UIMallBuyLayer*> boxes = childrenOf<UIMallBuyLayer>(club());
    ASSERT_EQ(boxes.size(), 1u);
    // The guide looks the box up on the club by this tag.
    EXPECT_EQ(boxes[0]->getTag(), 998);
    EXPECT_EQ(boxes[0]->getGoods(), window->getCurrent());
    EXPECT_EQ(boxes[0]->getKind(), 3);
    window->onAskForBtnClicked(nullptr, kControlEventTouchUpInside);
    std::vector<UIMallSLLayer*> pickers = childrenOf<UIMallSLLayer>(club());
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->getGoods(), window->getCurrent());
    EXPECT_EQ(pickers[0]->getKind(), 3);
    EXPECT_EQ(pickers[0]->getMode(), 1);
}

TEST_F(DressUpTest, WearingAnOwnedOutfitSendsBuyAttireAndRedrawsTheCells) {
    UIDressUpLayer* window = openDressUp();
    ASSERT_NE(window, nullptr);
    UIDressUpCellLayer* cell = cellOf(window, "n001");
    ASSERT_NE(cell, nullptr);
    cell->onButtonClicked(nullptr, kControlEventTouchUpInside);
    // At least one, because wearing may bring further requests; the check by name below makes sure
    // that buyAttire itself went out once.
    EXPECT_GE(sentBy([&] { window->onReplaceBtnClicked(nullptr, kControlEventTouchUpInside); }), 1u);
    const auto bought = server.requestsNamed("buyAttire");
    ASSERT_EQ(bought.size(), 1u);
    // The whole parameter object is compared, so an extra parameter would fail too.
    EXPECT_EQ(bought[0].params(), nlohmann::json::parse(R"({"attire":"n001","type":"1"})"));
    EXPECT_EQ(Global::instance()->ownPlayer.attire, "n001");
    EXPECT_NE(window->cells().front(), cell) << "the cells are made again";
    EXPECT_TRUE(cellOf(window, "n001")->getSelectedMark()->isVisible());
    EXPECT_FALSE(cellOf(window, "n004")->getSelectedMark()->isVisible());

    // Its listener slot goes with it, but not a newer window's.
    EXPECT_EQ(PlayerLogic::create()->getRefreshAttire(), window);
    window->removeFromParentAndCleanup(true);
    step(0);
    EXPECT_EQ(PlayerLogic::create()->getRefreshAttire(), nullptr);
    EXPECT_EQ(Global::instance()->dressUpLayer, nullptr);
    UIDressUpLayer* newer = openDressUp();
    UIDressUpLayer* older = openDressUp();
    // Opening the second window may have changed the slot, so it is set by hand. A window that
    // goes away may clear the slot only if it is still the one in it; otherwise the remaining
    // window would miss later changes.
    PlayerLogic::create()->setRefreshAttire(newer);
    older->removeFromParentAndCleanup(true);
    step(0);
    EXPECT_EQ(PlayerLogic::create()->getRefreshAttire(), newer);
}

// The new-player guide's dress-up step: the guide's outfit chosen, bought through the purchase box, and the
// window's close button pointed at.
TEST_F(DressUpTest, TheGuidesStepBuysItsOutfitThroughThePurchaseBox) {
    UIDressUpLayer* window = openDressUp();
    ASSERT_NE(window, nullptr);
    Global::instance()->inGuide = true;
    // True only for an existing target, with an overlay that is present and armed and whose button
    // lies exactly at the target's world position.
    const auto pointedAt = [](const engine::Node* target) {
        UIGuideLayer* overlay = UIGuideLayer::current();
        return target && overlay && overlay->isArmed() &&
               overlay->getButton()->getPosition() == GuideBands::worldPositionOf(target);
    };
    // A failed assert leaves only this lambda, not the test, so the checks after each press still
    // run. The frame afterwards lets the guide go on to its next step.
    const auto press = [] {
        ASSERT_NE(UIGuideLayer::current(), nullptr);
        UIGuideLayer::current()->onGuideButtonClicked(nullptr, kControlEventTouchUpInside);
        step(0.05f);
    };
    // Starts the guide at step 903 with the window already open, since the step works on that
    // window: it chooses the outfit without a tap on the cell.
    NewGuideLogic::create()->setGuide(true, 9, 903);
    step(0.05f);
    EXPECT_EQ(window->getCurrent()->code, "nplayer02");
    EXPECT_TRUE(pointedAt(window->getReplaceButton()));
    press();  // 904 opens the purchase box
    auto* box = dynamic_cast<UIMallBuyLayer*>(club()->getChildByTag(998));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(pointedAt(box->getOkButton()));
    press();  // 905 buys with the ticked price
    // The purchase is answered over HTTP, so the replies are delivered until none is pending; only
    // then is the box closed and the guide at the close button.
    deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    const auto bought = server.requestsNamed("buyAttire");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].params()["attire"], "nplayer02");
    EXPECT_EQ(club()->getChildByTag(998), nullptr);
    EXPECT_TRUE(pointedAt(window->getCloseButton()));
}
