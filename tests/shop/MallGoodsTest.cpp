// The mall's goods pages: category buttons and their frames, the column and the grid filled three rows a
// step, the goods cell's states and boxes, the party-point page's lists, a decoration bought from tab 3;
// and the newer storage window with its icons and the storage table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "club/Building.h"
#include "club/ItemObjectManager.h"
#include "club/UIFitmentRootLayer.h"
#include "club/UIItemIconCellLayer.h"
#include "data/BuildConfig.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"
#include "shop/UIItemButtonNode.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallLayer.h"
#include "shop/UIMallSLLayer.h"
#include "shop/UIShopItemCellLayer.h"
#include "shop/UIShopItemRootLayer.h"
#include "shop/UIStorageItemIconLayer.h"
#include "shop/UIStorageLayer.h"
#include "shop/UITabelView.h"
#include "shop/UITamselItemRootLayer.h"
#include "support/ClubFixture.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// A null node, a missing child and a child that is no label all end as a null cast, so each of
// them reads "(no label)". A wrong layout then shows up as a text mismatch in the failed check and
// not as a crash.
std::string childText(const engine::Node* node, int tag = 1) {
    const auto* label = dynamic_cast<const engine::LabelTTF*>(node ? node->getChildByTag(tag) : nullptr);
    return label ? label->getString() : "(no label)";
}

// Compares the frame object the button holds for the state with the one cached under the name, so
// the sheet has to be in the cache before the call. A null button, or a state without a background
// sprite, gives false.
bool showsFrame(engine::ControlButton* button, engine::ControlState state, const char* frame) {
    engine::Scale9Sprite* back = button ? button->getBackgroundSpriteForState(state) : nullptr;
    return back && back->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
}

// Builds one row of the "build" table as text, with the numbers written as strings. Code and type
// are pasted in unescaped, so they must hold no quotes or backslashes. The row is on sale with
// buytype 1, which the coin pages list; row("wa1", "wall", 100) gives price "100", unlock "1", vip
// "0" and icon "ic_wa1".
std::string row(const char* code, const char* type, int price, int unlock = 1, int vip = 0) {
    return R"({"code": ")" + std::string(code) + R"(", "type": ")" + type + R"(", "price": ")" + std::to_string(price) +
           R"(", "buytype": "1", "sale": "1", "unlock": ")" + std::to_string(unlock) + R"(", "vip": ")" +
           std::to_string(vip) + R"(", "icon": "ic_)" + code + R"(", "width": "1", "height": "1", "degree": "2"})";
}

TEST(MallCategoryFrames, EachModeDressesItsCategoriesWithItsOwnFrames) {
    struct Case {
        int mode, category;
        const char* normal;
        const char* selected;
    };
    // Categories 0 and 5 are asked for in mode 0 and the other six of the eight in mode 1, while
    // mode 2 has three of its own: category 0 is sc_0116.png there and sc_0043.png in mode 0. The
    // last three rows step just past what exists, with category 3 of mode 2, category 8 of mode 1
    // and mode 3, and expect null.
    const Case cases[] = {
        {0, 0, "sc_0043.png", "sc_0042.png"},
        {1, 1, "sc_0053.png", "sc_0052.png"},
        {1, 2, "sc_0049.png", "sc_0048.png"},
        {1, 3, "sc_0045.png", "sc_0044.png"},
        {1, 4, "sc_0047.png", "sc_0046.png"},
        {0, 5, "sc_0051.png", "sc_0050.png"},
        {1, 6, "sc_0039.png", "sc_0056.png"},
        {1, 7, "sc_0041.png", "sc_0040.png"},
        {2, 0, "sc_0116.png", "sc_0115.png"},
        {2, 1, "sc_0117.png", "sc_0118.png"},
        {2, 2, "sc_0120.png", "sc_0119.png"},
        {2, 3, nullptr, nullptr},
        {1, 8, nullptr, nullptr},
        {3, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const char* normal = UIItemButtonNode::normalFrame(c.mode, c.category);
        const char* selected = UIItemButtonNode::selectedFrame(c.mode, c.category);
        // EXPECT_STREQ compares the characters, takes two nulls as equal and a null against a text
        // as different, so the rows without frames need no branch of their own.
        EXPECT_STREQ(normal, c.normal) << "mode " << c.mode << " category " << c.category;
        EXPECT_STREQ(selected, c.selected) << "mode " << c.mode << " category " << c.category;
    }
}

// Fixture for tests that drive the pages by calling their handlers directly. Its helpers read the
// result back from the children of the page's two scroll views: the column of category buttons and
// the grid of cells.
class MallGoodsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // Some tests put cells and message boxes on the scene without opening the mall, so the
        // sheet is loaded here and not left to the window.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    }
    static engine::Node* running() { return director()->getRunningScene(); }
    UIMallLayer* openMall() {
        auto* mall = dynamic_cast<UIMallLayer*>(Global::openSubUI(UIMallLayer::kLayoutFile, UIMallLayer::kClassName,
                                                                  UIMallLayerLoader::loader(), running()));
        // A function that returns a value cannot use ASSERT_NE, which returns without one. The
        // failure is only recorded here, so callers check the pointer again before they use it.
        EXPECT_NE(mall, nullptr);
        return mall;
    }
    // Null stands for no such child as well as for several. A non-null result therefore also shows
    // that no second box of the type is open, which is why the tests close a box before they look
    // for the next one of its type.
    template <class T>
    static T* only(const engine::Node* parent) {
        std::vector<T*> found = childrenOf<T>(parent);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // The tests index this list by category, so it relies on the buttons having been added to the
    // container in category order.
    static std::vector<UIItemButtonNode*> buttons(UIItemRootLayer* page) {
        return childrenOf<UIItemButtonNode>(page->getButtonView()->getContainer());
    }
    static std::vector<UIShopItemCellLayer*> cells(UIItemRootLayer* page) {
        return childrenOf<UIShopItemCellLayer>(page->getGridContainer());
    }
    // Lists the goods in the order their cells were added. The three casts cover the three kinds
    // of goods, and a cell holding anything else adds nothing, so the list can be shorter than the
    // grid.
    static std::vector<std::string> codes(UIItemRootLayer* page) {
        std::vector<std::string> out;
        for (UIShopItemCellLayer* cell : cells(page)) {
            engine::Ref* goods = cell->getGoods();
            if (auto* b = dynamic_cast<BuildConfig*>(goods)) out.push_back(b->code);
            if (auto* i = dynamic_cast<ItemConfig*>(goods)) out.push_back(i->code);
            if (auto* f = dynamic_cast<FashionConfig*>(goods)) out.push_back(f->code);
        }
        return out;
    }
    // A goods cell read from its layout, in sight in a scroll view of its own.
    UIShopItemCellLayer* cellInView() {
        engine::ScrollView* view = engine::ScrollView::create(engine::Size(800, 400));
        running()->addChild(view);
        auto* cell = dynamic_cast<UIShopItemCellLayer*>(
            Global::openSubUI(UIShopItemCellLayer::kLayoutFile, UIShopItemCellLayer::kClassName,
                              UIShopItemCellLayerLoader::loader(), view->getContainer()));
        // At y 150 the cell lies inside the 400 high view. That matters because the buy handler
        // ignores a cell scrolled out of sight, as the test further down shows by moving one to
        // -400.
        if (cell) cell->setPosition(engine::Point(0, 150));
        return cell;
    }
};

// Operations nothing calls: buy-bar cells built for a type's listed decorations, and the spare list copied
// from the prebuilt list of the current category.
TEST_F(MallGoodsTest, TheDecorationPageBuildsBuyBarCellsForATypeAndCopiesItsCategorysPrebuiltList) {
    std::string bundle =
        R"({"build": [)" + row("wa1", "wall", 100) + "," + row("ch1", "chair", 10) + "," + row("wa2", "wall", 200);
    // Of the four walls, wa3 fails on buytype 0 and wa4 on sale 0, and the chair fails on its
    // type. That leaves wa1 and wa2, so the list checked below proves all three conditions.
    bundle += R"(, {"code": "wa3", "type": "wall", "price": "50", "buytype": "0", "sale": "1"})";
    bundle += R"(, {"code": "wa4", "type": "wall", "price": "50", "buytype": "1", "sale": "0"}]})";
    ASSERT_TRUE(loadConfig(bundle));
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    mall->onMenu3ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* page = dynamic_cast<UIShopItemRootLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);

    auto* built = engine::Array::create();
    // The caller's array receives the cells for the named type. They come without a parent, so
    // whoever asks for them still has to place them in a node.
    page->initData(built, "wall");
    std::vector<std::string> codes;
    for (engine::Ref* entry : *built) {
        auto* cell = dynamic_cast<UIItemIconCellLayer*>(entry);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getConfig(), nullptr);
        codes.push_back(cell->getConfig()->code);
        EXPECT_EQ(cell->getParent(), nullptr);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"wa1", "wa2"})) << "on sale and bought with coins, in order";

    // The walls' list, then the chairs' once the chairs are chosen.
    ASSERT_EQ(page->getCategory(), 0);
    // Any Ref will do as an entry, since the check compares identity and not content. The RefPtr
    // keeps the object alive whatever the lists do with it, so the pointer stays good to compare.
    engine::RefPtr<engine::Ref> wallCell(engine::String::create("a wall cell"));
    UIShopItemRootLayer::prebuiltCells(0)->addObject(wallCell.get());
    page->setCopyData();
    ASSERT_EQ(page->getSpareList()->count(), 1u);
    EXPECT_EQ(page->getSpareList()->objectAtIndex(0), wallCell.get());
    // Button 6 is the chairs, whose prebuilt list is empty. A second copy giving a count of 0
    // shows that copying replaces what the spare list held and does not append to it.
    buttons(page)[6]->onClicked(buttons(page)[6]->getButton(), kControlEventTouchUpInside);
    page->setCopyData();
    EXPECT_EQ(page->getSpareList()->count(), 0u);
    // The prebuilt lists are reached through the class and not through a page, so an entry left in
    // one could be met by a later test.
    UIShopItemRootLayer::prebuiltCells(0)->removeAllObjects();
    // Indexes run from 0 to 7, one for each button of the column. The first index past either end
    // gives null and does not read outside the lists.
    EXPECT_EQ(UIShopItemRootLayer::prebuiltCells(8), nullptr);
    EXPECT_EQ(UIShopItemRootLayer::prebuiltCells(-1), nullptr);
}

TEST_F(MallGoodsTest, TheDecorationPageOpensOnItsFirstCategoryAndFillsThreeRowsAStep) {
    std::string bundle = R"({"build": [)" + row("wa1", "wall", 100) + "," + row("wa2", "wall", 200);
    // Nine chairs are more than the six cells of one step and leave the last row half full, so
    // both the second step and the odd cell get tested.
    for (int i = 1; i <= 9; ++i) bundle += "," + row(("ch" + std::to_string(i)).c_str(), "chair", 10 * i);
    // The door has buytype 0, so this page of coin goods has no cell to show for it.
    bundle += R"(, {"code": "do1", "type": "door", "price": "50", "buytype": "0", "sale": "1"}]})";
    ASSERT_TRUE(loadConfig(bundle));
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    mall->onMenu3ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* page = dynamic_cast<UIShopItemRootLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Global::instance()->shopItemRootLayer, page);

    // The column: eight buttons a quarter of the view apart, the first chosen.
    std::vector<UIItemButtonNode*> column = buttons(page);
    ASSERT_EQ(column.size(), 8u);
    engine::ScrollView* buttonView = page->getButtonView();
    const engine::Size bv = buttonView->getViewSize();
    // Eight buttons at a quarter of the view make the content twice as high as the view. With a
    // view 400 high the pitch is 100, the content 800 and the offset -400, which shows the upper
    // half; button 0 stands at y 700 and button 7 at 0, since y grows upwards.
    const float pitch = bv.height / 4;
    EXPECT_EQ(buttonView->getContentSize(), engine::Size(bv.width, 8 * pitch));
    EXPECT_EQ(buttonView->getContentOffset(), engine::Point(0, -(8 * pitch - bv.height)));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(column[i]->getPosition(), engine::Point(bv.width / 6, (7 - i) * pitch)) << i;
        EXPECT_EQ(column[i]->getMode(), 1);
    }
    EXPECT_EQ(page->getCurrentItemButtonNode(), column[0]);
    EXPECT_FALSE(column[0]->getButton()->isEnabled()) << "a chosen category cannot be tapped again";
    EXPECT_TRUE(column[0]->getFlag()->isVisible());
    EXPECT_FALSE(column[1]->getFlag()->isVisible());
    EXPECT_TRUE(showsFrame(column[6]->getButton(), engine::kControlStateNormal, "sc_0039.png"));
    // The chosen button is disabled, so the selected look is simply the background of its disabled
    // state. Enabling it again brings the normal frame back without any swapping of frames.
    EXPECT_TRUE(showsFrame(column[6]->getButton(), engine::kControlStateDisabled, "sc_0056.png"));
    EXPECT_EQ(page->getCategory(), 0);
    EXPECT_TRUE(cells(page).empty()) << "cells come with the first step";
    // Just over 0.05 s is enough for one step of the fill. The page opens with an empty grid, so
    // tests have to step before they read its cells.
    step(0.051f);
    EXPECT_EQ(codes(page), (std::vector<std::string>{"wa1", "wa2"}));

    // Nine chairs: six cells, then three; rows of two from the top of a content of five rows.
    column[6]->onClicked(column[6]->getButton(), kControlEventTouchUpInside);
    EXPECT_TRUE(cells(page).empty()) << "the walls go at once";
    EXPECT_TRUE(column[0]->getButton()->isEnabled());
    EXPECT_FALSE(column[0]->getFlag()->isVisible());
    EXPECT_FALSE(column[6]->getButton()->isEnabled());
    engine::ScrollView* grid = page->getGridView();
    const engine::Size gv = grid->getViewSize();
    // Two cells to a row and three rows to the view: nine chairs need five rows, so the content is
    // five cell heights and the offset minus two of them. That puts the top row at the top of the
    // view.
    const float cellWidth = gv.width / 2, cellHeight = gv.height / 3;
    EXPECT_FLOAT_EQ(page->getContentHeight(), 5 * cellHeight);
    EXPECT_EQ(grid->getContentOffset(), engine::Point(0, -(5 * cellHeight - gv.height)));
    step(0.051f);
    EXPECT_EQ(cells(page).size(), 6u);
    step(0.051f);
    std::vector<UIShopItemCellLayer*> chairs = cells(page);
    ASSERT_EQ(chairs.size(), 9u);
    // The step that places the last cell also ends the loading; no further empty step is needed
    // here.
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(chairs[0]->getPosition(), engine::Point(0, 4 * cellHeight));
    EXPECT_EQ(chairs[1]->getPosition(), engine::Point(cellWidth, 4 * cellHeight));
    // Index 8 falls in row 4, column 0, counted from the top. The bottom row of five stands at y
    // 0, so the ninth chair is at the origin of the content.
    EXPECT_EQ(chairs[8]->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(codes(page).front(), "ch1");

    // A category without coin goods, chosen while another loads, leaves the grid empty.
    column[0]->onClicked(nullptr);
    EXPECT_TRUE(page->isLoading());
    column[1]->onClicked(nullptr);
    EXPECT_FALSE(page->isLoading());
    // If the fill begun for the walls were still running, this step would bring their two cells
    // into the grid of the newly chosen category.
    step(0.051f);
    EXPECT_TRUE(cells(page).empty());
}

TEST_F(MallGoodsTest, TheGoodsCellShowsPricesLocksAndMarksByItsGoods) {
    Player& own = Global::instance()->ownPlayer;
    // These three values decide the locks below: goods above level 10 or VIP 1 are locked, and an
    // outfit's sex is weighed against the gender.
    own.res.level = 10;
    own.vip = 1;
    own.gender = 1;
    // The rows are made by hand and autoreleased, so the test need not delete them. The unlock
    // level, VIP level, price and discount mark are the parts that vary between cases.
    auto decoration = [](int price, int unlock, int vip, bool discounted) {
        auto* r = new BuildConfig();
        r->autorelease();
        r->code = "wa01";
        r->icon = "ic_wa01";
        r->price = price;
        r->unlock = unlock;
        r->vip = vip;
        r->buytype = 1;
        r->discounted = discounted;
        return r;
    };
    struct Case {
        const char* label;
        BuildConfig* row;
        bool discountOn;
        const char* money;
        const char* vipPrice;
        bool locked;
        const char* lock;
        bool zhe, vipIcon;
    };
    // With the discount, 1000 is halved to 500 and the VIP price is four fifths of that, 400.
    // Fractions are dropped: 7 gives 5.6 and shows 5. Being equal to the level or VIP asked for is
    // enough to unlock. When both are too low the plate shows the level, and the VIP icon follows
    // the row's own VIP level whether or not the player meets it.
    const Case cases[] = {
        {"discounted", decoration(1000, 1, 0, true), true, "500", "400", false, "", true, false},
        {"price 7", decoration(7, 1, 0, false), false, "7", "5", false, "", false, false},
        {"level 12", decoration(800, 12, 0, false), false, "800", "640", true, "12", false, false},
        {"VIP 3", decoration(800, 5, 3, false), false, "800", "640", true, "vip3", false, true},
        {"level before VIP", decoration(800, 12, 3, false), false, "800", "640", true, "12", false, true},
        // Each side of the own level 10 and VIP 1.
        {"level 10", decoration(800, 10, 0, false), false, "800", "640", false, "", false, false},
        {"level 11", decoration(800, 11, 0, false), false, "800", "640", true, "11", false, false},
        {"VIP 1", decoration(800, 1, 1, false), false, "800", "640", false, "", false, true},
        {"VIP 2", decoration(800, 1, 2, false), false, "800", "640", true, "vip2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The halving needs both this switch and the row's own mark, and the cell reads them when
        // it is filled, so the switch is set before setBuild.
        Global::instance()->shopDiscountOn = c.discountOn;
        UIShopItemCellLayer* cell = cellInView();
        ASSERT_NE(cell, nullptr);
        cell->setBuild(c.row);
        EXPECT_EQ(cell->getKind(), 2);
        EXPECT_EQ(childText(cell->getPlate("money")), c.money);
        EXPECT_EQ(childText(cell->getPlate("vip")), c.vipPrice);
        EXPECT_FALSE(cell->getPlate("card")->isVisible());
        EXPECT_EQ(cell->getPlate("lvtag")->isVisible(), c.locked);
        EXPECT_EQ(childText(cell->getPlate("lvtag")), c.lock);
        EXPECT_EQ(cell->getBuyButton()->isEnabled(), !c.locked);
        EXPECT_EQ(cell->getPlate("zhe")->isVisible(), c.zhe);
        EXPECT_EQ(cell->getPlate("vipIcon")->isVisible(), c.vipIcon);
    }
    // Switched off again so that the item and outfit cells below are filled at full price.
    Global::instance()->shopDiscountOn = false;

    // An item and an outfit show their party-point price only.
    UIShopItemCellLayer* item = cellInView();
    item->setItem(ConfigLogic::create()->getItemConfig("item11"));
    EXPECT_EQ(item->getKind(), 1);
    EXPECT_EQ(childText(item->getPlate("card")), "3");
    for (const char* hidden : {"money", "vip", "lvtag"}) EXPECT_FALSE(item->getPlate(hidden)->isVisible()) << hidden;
    struct Outfit {
        const char* code;
        bool owned;
        bool buyable;
    };
    FashionConfig* owned = ConfigLogic::create()->getFashionConfigByCode("n004");
    // Marking the row in the table is enough. The cell below fetches n004 by code again and gets
    // this same record, now owned.
    owned->owned = true;
    // The three rows separate the reasons a buy button is off: n002 can be bought, v002 does not
    // suit a player of gender 1 though it is not owned, and n004 is owned already and shows its
    // mark for it.
    const Outfit outfits[] = {{"n002", false, true}, {"v002", false, false}, {"n004", true, false}};
    for (const Outfit& o : outfits) {
        UIShopItemCellLayer* cell = cellInView();
        cell->setFashion(ConfigLogic::create()->getFashionConfigByCode(o.code));
        EXPECT_EQ(cell->getKind(), 3);
        // The expected price is read from the table and not written out, so the check follows the
        // shipped outfit prices when they change.
        EXPECT_EQ(childText(cell->getPlate("card")),
                  std::to_string(ConfigLogic::create()->getFashionConfigByCode(o.code)->card));
        EXPECT_EQ(cell->getPlate("yongyou")->isVisible(), o.owned) << o.code;
        EXPECT_EQ(cell->getBuyButton()->isEnabled(), o.buyable) << o.code;
        for (const char* hidden : {"money", "vip", "lvtag"})
            EXPECT_FALSE(cell->getPlate(hidden)->isVisible()) << hidden;
    }
}

TEST_F(MallGoodsTest, BuyAndGiveHandTheGoodsOnWithTheirKindAndThePartyPointFlag) {
    Player& own = Global::instance()->ownPlayer;
    // Level 30 takes the level locks out of the way, so that with VIP 1 the refusal of wa06 below
    // can come from its VIP level alone.
    own.res.level = 30;
    own.vip = 1;
    UIShopItemCellLayer* item = cellInView();
    item->setItem(ConfigLogic::create()->getItemConfig("item11"));
    item->onCCControlBuyClick(item->getBuyButton(), kControlEventTouchUpInside);
    UIMallDjBuyLayer* count = only<UIMallDjBuyLayer>(running());
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isPartyPoints());
    EXPECT_EQ(count->getUseFlag(), 0);
    count->onCloseClicked(nullptr, kControlEventTouchUpInside);

    BuildConfig* vipWall = ConfigLogic::create()->getBuildConfigByCode("wa06");  // VIP 2
    UIShopItemCellLayer* locked = cellInView();
    locked->setBuild(vipWall);
    // The handler is called directly and so gets past the disabled state of a locked cell's
    // button. It has to test the VIP level itself, and answers with a message where the purchase
    // box would open.
    locked->onCCControlBuyClick(findButton(locked, "购买"), kControlEventTouchUpInside);
    EXPECT_EQ(only<UIMallBuyLayer>(running()), nullptr);
    ASSERT_NE(lastBox(), nullptr);
    EXPECT_EQ(boxText(lastBox()), "您的vip等级不足，无法购买！");

    UIShopItemCellLayer* wall = cellInView();
    wall->setBuild(ConfigLogic::create()->getBuildConfigByCode("wa01"));
    wall->onCCControlBuyClick(wall->getBuyButton(), kControlEventTouchUpInside);
    UIMallBuyLayer* box = only<UIMallBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), 2);
    EXPECT_EQ(box->offeredTags(), std::vector<int>{1}) << "a decoration ignores the flag";
    // Closed before the outfit is tried, since only() gives null as soon as two purchase boxes are
    // open.
    box->onCloseClicked(nullptr, kControlEventTouchUpInside);

    UIShopItemCellLayer* outfit = cellInView();
    outfit->setFashion(ConfigLogic::create()->getFashionConfigByCode("n002"));
    outfit->onCCControlBuyClick(outfit->getBuyButton(), kControlEventTouchUpInside);
    box = only<UIMallBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), 3);
    // The same flag that the wall ignored selects tag 3 here, and the gold and coin options are
    // not offered beside it.
    EXPECT_EQ(box->offeredTags(), std::vector<int>{3}) << "the outfit's party-point price";
    box->onCloseClicked(nullptr, kControlEventTouchUpInside);

    // Give: the picker gets each cell's kind; a cell scrolled out of sight does nothing.
    int kinds[3] = {0, 0, 0};
    // The three cells were filled above as item, decoration and outfit, so the pickers must report
    // kinds 1, 2 and 3 in this order.
    UIShopItemCellLayer* givers[3] = {item, wall, outfit};
    for (int k = 0; k < 3; ++k) {
        givers[k]->onCCControlGiveClick(findButton(givers[k], "赠送"), kControlEventTouchUpInside);
        UIMallSLLayer* picker = only<UIMallSLLayer>(running());
        ASSERT_NE(picker, nullptr);
        kinds[k] = picker->getKind();
        EXPECT_EQ(picker->getMode(), 0);
        // Each picker is closed before the next opens, so that only() finds exactly one in the
        // next round.
        picker->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
    }
    EXPECT_EQ(kinds[0], 1);
    EXPECT_EQ(kinds[1], 2);
    EXPECT_EQ(kinds[2], 3);
    wall->setPositionY(-400);
    wall->onCCControlBuyClick(wall->getBuyButton(), kControlEventTouchUpInside);
    EXPECT_EQ(only<UIMallBuyLayer>(running()), nullptr);
}

TEST_F(MallGoodsTest, ADecorationBoughtFromTabThreeGoesOutAsAnAddBuilds) {
    ASSERT_TRUE(loginAndEnterOwnClub());  // level 18
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    mall->onMenu3ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* page = dynamic_cast<UIShopItemRootLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);
    step(0.051f);
    // One step holds six cells and there are five walls, so a single step shows the whole
    // category.
    ASSERT_EQ(codes(page), (std::vector<std::string>{"wa01", "wa02", "wa03", "wa05", "wa06"}));
    UIShopItemCellLayer* wall = cells(page)[0];
    wall->onCCControlBuyClick(wall->getBuyButton(), kControlEventTouchUpInside);
    UIMallBuyLayer* box = only<UIMallBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    // Drops the requests of the login, so that what is counted below was caused by this purchase.
    server.clearRequests();
    ASSERT_TRUE(exchange([&] { box->onBuyClicked(nullptr, kControlEventTouchUpInside); }));
    const auto added = server.requestsNamed("addBuilds");
    ASSERT_EQ(added.size(), 1u);
    // The parameters are an array of pieces even when one is bought. The pack value "1" is the one
    // that pieces in storage carry, as store() sets it further down, so a bought decoration goes
    // to storage and not onto the floor.
    const nlohmann::ordered_json entries = added[0].params();
    ASSERT_TRUE(entries.is_array()) << entries.dump();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["code"], "wa01");
    EXPECT_EQ(entries[0]["pack"], "1");
}

TEST_F(MallGoodsTest, ThePartyPointPageListsTheGoodsWithAPartyPointPrice) {
    // The shipped table is edited and not replaced, so the other goods keep their real prices. The
    // values -1, 0 and 1 lie on both sides of the rule that a party-point price must be above
    // zero.
    nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(dataFile("files/json/all.json"));
    for (auto& item : bundle["item"])
        if (item["code"] == "item17") item["card"] = "0";  // sold for coins only
        else if (item["code"] == "item16") item["card"] = "-1";
        else if (item["code"] == "item18") item["card"] = "1";  // the least party-point price
    ASSERT_TRUE(loadConfig(bundle.dump()));
    Global::instance()->ownPlayer.gender = 1;
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    mall->onMenu6ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* page = dynamic_cast<UITamselItemRootLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Global::instance()->shopItemRootLayer, page);
    // Three buttons in a taller view stand at its top, one pitch of room below them.
    std::vector<UIItemButtonNode*> column = buttons(page);
    ASSERT_EQ(column.size(), 3u);
    const engine::Size bv = page->getButtonView()->getViewSize();
    // Three buttons fill three quarters of the view, so the content keeps the view's height and
    // nothing scrolls. They are still placed from the top: button 0 at three pitches, button 2 at
    // one, and the lowest quarter stays empty.
    const float pitch = bv.height / 4;
    EXPECT_EQ(page->getButtonView()->getContentSize(), engine::Size(bv.width, bv.height));
    EXPECT_EQ(column[2]->getPosition(), engine::Point(bv.width / 6, pitch));
    EXPECT_EQ(column[0]->getPosition(), engine::Point(bv.width / 6, 3 * pitch));
    EXPECT_TRUE(showsFrame(column[1]->getButton(), engine::kControlStateNormal, "sc_0117.png"));
    EXPECT_EQ(page->getGoodsType(), 0);
    // Nine items need two steps of six; the steps after that must add nothing.
    for (int i = 0; i < 4; ++i) step(0.051f);
    const std::vector<std::string> type1 = {"item11", "item12", "item13", "item15", "item18",
                                            "item41", "item42", "item43", "item44"};
    EXPECT_EQ(codes(page), type1) << "item16 and item17 have no party-point price";
    for (UIShopItemCellLayer* cell : cells(page)) EXPECT_EQ(cell->getKind(), 1);

    column[1]->onClicked(nullptr);
    EXPECT_EQ(page->getGoodsType(), 1);
    step(0.051f);
    EXPECT_EQ(codes(page), (std::vector<std::string>{"item31", "item32", "item33", "item34"}));

    column[2]->onClicked(nullptr);
    EXPECT_EQ(page->getGoodsType(), 2);
    // Twenty-eight outfits take five steps, with 6, 12, 18, 24 and then 28 cells shown, and the
    // sixth changes nothing.
    for (int i = 0; i < 6; ++i) step(0.051f);
    std::vector<UIShopItemCellLayer*> outfits = cells(page);
    ASSERT_EQ(outfits.size(), 28u) << "both sexes";
    for (UIShopItemCellLayer* cell : outfits) {
        auto* outfit = static_cast<FashionConfig*>(cell->getGoods());
        EXPECT_EQ(cell->getKind(), 3);
        // Outfits of sex 0 are listed for a player of gender 1 but cannot be bought. The page
        // leaves the sex to the cell, so its count does not depend on the player.
        if (outfit->sex == 0) {
            EXPECT_FALSE(cell->getBuyButton()->isEnabled()) << outfit->code;
        }
    }

    // A page gone leaves no pointer to it behind.
    mall->onMenu1ButtonClicked(nullptr, kControlEventTouchUpInside);
    // A frame of zero length lets the old page be released without moving any timer on, and the
    // global pointer is read after that.
    step(0);
    EXPECT_EQ(Global::instance()->shopItemRootLayer, nullptr);
}

// A small table in place of the shipped one. The codes that the tests count and sell differ in
// type, only ch_a has a name to show, and its degree of 5 is the luxury expected when it is used.
const char* kStorageBundle = R"({
  "build": [
    {"code": "ch_a", "type": "chair", "skincode": "sk_ch01", "icon": "ic_ch01", "price": "300", "sellPrice": "90", "buytype": "0", "degree": "5", "sale": "1", "width": "1", "height": "1"},
    {"code": "ch_b", "type": "chair", "skincode": "sk_ch02", "icon": "ic_ch02", "price": "200", "sellPrice": "50", "buytype": "0", "degree": "3", "sale": "1", "width": "1", "height": "1"},
    {"code": "or1", "type": "ornament", "skincode": "sk_or01", "price": "10", "sellPrice": "4", "buytype": "0", "degree": "1", "sale": "1", "width": "1", "height": "1"},
    {"code": "do_a", "type": "door", "skincode": "sk_do01", "price": "100", "sellPrice": "40", "buytype": "0", "sale": "1"}
  ],
  "lang": [{"code": "ch_a", "name": "皮沙发", "desc": "舒服的沙发"}]
})";

class StorageWindowTest : public ClubFixture {
protected:
    // The order matters: the table must be loaded before the club is shown and pieces are built
    // from it, and the bar is opened as a child of the club. A failed ASSERT in SetUp keeps the
    // test body from running on null pointers.
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(kStorageBundle));
        Global::instance()->ownPlayer.res.level = 30;
        club = showClub();
        bar = dynamic_cast<UIFitmentRootLayer*>(Global::openSubUI(
            UIFitmentRootLayer::kLayoutFile, UIFitmentRootLayer::kClassName, UIFitmentRootLayerLoader::loader(), club));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(Global::instance()->itemObjectManager, nullptr);
    }
    // Appends a piece to the storage list, so the order of the calls is the order the window meets
    // the pieces in. The temporary id matters for pieces that are not saved yet, which all share
    // one id.
    static Building* store(const std::string& code, int id, int tmpID = 0) {
        Building* b = building(code, id);
        b->pack = 1;
        b->tmpID = tmpID;
        Global::instance()->itemObjectManager->storageList->addObject(b);
        return b;
    }
    UIStorageLayer* openStorage() {
        return dynamic_cast<UIStorageLayer*>(Global::openSubUI(UIStorageLayer::kLayoutFile, UIStorageLayer::kClassName,
                                                               UIStorageLayerLoader::loader(), club));
    }
    // A copy of the window's list as it stands now. Selling the last piece of a code takes an icon
    // away, so the list has to be fetched again after that.
    static std::vector<UIStorageItemIconLayer*> icons(UIStorageLayer* window) {
        std::vector<UIStorageItemIconLayer*> out;
        for (engine::Ref* icon : *window->getIcons()) out.push_back(static_cast<UIStorageItemIconLayer*>(icon));
        return out;
    }
    // Gives one entry for each stored piece, repeats included, while the window shows one icon for
    // a code.
    static std::vector<std::string> storedCodes() {
        std::vector<std::string> out;
        for (engine::Ref* b : *Global::instance()->itemObjectManager->storageList)
            out.push_back(static_cast<Building*>(b)->code);
        return out;
    }
    static void sell(UIStorageItemIconLayer* icon) {
        icon->onSaleButtonClicked(findButton(icon, "出售"), kControlEventTouchUpInside);
    }

    GameScene* club = nullptr;
    UIFitmentRootLayer* bar = nullptr;
};

TEST_F(StorageWindowTest, OneIconACodeInTheOrderTheCodesComeWithItsCount) {
    store("ch_a", 1);
    store("do_a", 2);
    store("ch_a", 3);
    store("ch_a", 4);
    UIStorageLayer* window = openStorage();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Global::instance()->storageLayer, window);
    std::vector<UIStorageItemIconLayer*> shown = icons(window);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getCode(), "ch_a");
    EXPECT_EQ(shown[0]->getCountLabel()->getString(), "x3");
    EXPECT_EQ(shown[0]->getNameLabel()->getString(), "皮沙发");
    EXPECT_EQ(shown[1]->getCode(), "do_a");
    EXPECT_EQ(shown[1]->getCountLabel()->getString(), "x1");
    const engine::Size view = window->getView()->getViewSize();
    // The first row stands a third of the view below its top edge, because a cell is placed by its
    // lower left corner. In a view 300 high that is y 200, and the second icon starts at half the
    // width.
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(0, view.height - view.height / 3));
    EXPECT_EQ(shown[1]->getPosition(), engine::Point(view.width / 2, view.height - view.height / 3));
    // 1 and a count of the records whose code is not the first's.
    EXPECT_EQ(window->getCountByType(), 2);
    window->onClosedBtnClicked(nullptr, kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(Global::instance()->storageLayer, nullptr);
}

TEST_F(StorageWindowTest, SellingCountsDownAndTheLastPieceTakesItsIconAndMovesTheOthersUp) {
    store("ch_a", 1);
    store("ch_b", 2);
    store("or1", 3);
    store("ch_b", 4);
    store("ch_b", 5);
    UIStorageLayer* window = openStorage();
    ASSERT_NE(window, nullptr);
    std::vector<UIStorageItemIconLayer*> shown = icons(window);
    ASSERT_EQ(shown.size(), 3u);
    sell(shown[1]);
    EXPECT_EQ(shown[1]->getCountLabel()->getString(), "x2");
    EXPECT_EQ(storedCodes(), (std::vector<std::string>{"ch_a", "or1", "ch_b", "ch_b"})) << "its first piece went";
    const engine::Size view = window->getView()->getViewSize();
    const float top = view.height - view.height / 3;
    // Icon 2 is the first of the second row, one third of the view further down. Selling one of
    // three pieces has moved nothing, since its icon stays.
    EXPECT_EQ(shown[2]->getPosition(), engine::Point(0, top - view.height / 3));
    // The sale of its last piece takes the icon out of the window, so a reference is held for
    // reading its parent afterwards.
    engine::RefPtr<UIStorageItemIconLayer> first(shown[0]);
    sell(shown[0]);
    shown = icons(window);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(first->getParent(), nullptr);
    // In the storage list or1 now comes before the two pieces of ch_b that are left. The icons
    // still keep ch_b in front, so they close the gap in their old order and are not grouped anew.
    EXPECT_EQ(shown[0]->getCode(), "ch_b");
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(0, top));
    EXPECT_EQ(shown[1]->getPosition(), engine::Point(view.width / 2, top));
    EXPECT_EQ(window->getParent(), club) << "selling keeps the window";
}

TEST_F(StorageWindowTest, UsingAPieceBooksItsLuxuryClosesTheWindowAndTakesOnlyThatPiece) {
    // Two pieces bought in this decoration, not saved yet: only their client ids tell them apart.
    store("ch_a", Building::kUnsavedId, -1);
    store("ch_b", Building::kUnsavedId, -2);
    UIStorageLayer* window = openStorage();
    ASSERT_NE(window, nullptr);
    std::vector<UIStorageItemIconLayer*> shown = icons(window);
    ASSERT_EQ(shown.size(), 2u);
    // Using a piece closes the window, so it is held here to be asked for its parent after that.
    engine::RefPtr<UIStorageLayer> keep(window);
    shown[0]->onUseButtonClicked(findButton(shown[0], "使用"), kControlEventTouchUpInside);
    EXPECT_EQ(storedCodes(), std::vector<std::string>{"ch_b"});
    // This is the degree of ch_a in the table; ch_b would have booked 3, so the value also tells
    // which of the two pieces was used.
    EXPECT_EQ(bar->pendingLuxury, 5);
    EXPECT_EQ(window->getParent(), nullptr);
}

TEST_F(MallGoodsTest, TheStorageTableHoldsTheIconsTheWidthsAllowAndRowZeroTheRemainder) {
    struct Case {
        float viewWidth, childWidth;
        int perRow, rows, rowZero;
    };
    // 800 / 168 holds four whole icons and 740 / 240 three. Both rows fit a total of 111 icons: 27
    // full rows of four and 3 left over, or 37 full rows of three. When nothing is left over, row
    // zero is full and not empty.
    const Case cases[] = {{800, 168, 4, 28, 3}, {740, 240, 3, 37, 3}};
    for (const Case& c : cases) {
        engine::RefPtr<UITabelView> table(UITabelView::create(c.viewWidth, c.childWidth));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getChildCountOfPerCells(), c.perRow);
        EXPECT_EQ(table->getCellsCount(), c.rows);
        EXPECT_EQ(table->numberOfCellsInTableView(table->getTable()), static_cast<unsigned int>(c.rows));
        // The cell size is the same in both cases and does not follow the view width given to
        // create().
        EXPECT_EQ(table->cellSizeForTable(table->getTable()), engine::Size(800, 211));
        engine::TableViewCell* first = table->tableCellAtIndex(nullptr, 0);
        engine::TableViewCell* second = table->tableCellAtIndex(nullptr, 1);
        int shownFirst = 0, shownSecond = 0;
        for (int i = 0; i < c.perRow; ++i) {
            // A row has a child for each place, tagged from 0, even where no icon is due. Places
            // without one are hidden, so the count below goes by visibility and not by children.
            ASSERT_NE(first->getChildByTag(i), nullptr);
            shownFirst += first->getChildByTag(i)->isVisible();
            shownSecond += second->getChildByTag(i)->isVisible();
            // The spacing stays 168 with a child width of 240 as well: the width decides how many
            // icons a row holds, not where they stand. The first three are at x 80, 248 and 416.
            EXPECT_EQ(first->getChildByTag(i)->getPosition(), engine::Point(i * 168.0f + 80, 100));
        }
        EXPECT_EQ(shownFirst, c.rowZero) << c.viewWidth;
        EXPECT_EQ(shownSecond, c.perRow) << c.viewWidth;
    }
}

}  // namespace
