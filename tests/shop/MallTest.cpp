// The mall against the shipped tables and the test game server: its tabs and balances, the list and hot
// pages, the count and purchase boxes, the gift picker and the outfit, item and decoration cells.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "data/BuildConfig.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "shop/RefreshAttire.h"
#include "shop/UIFashionItemLayer.h"
#include "shop/UIMallBuyLayer.h"
#include "shop/UIMallDJLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallItemLayer.h"
#include "shop/UIMallLayer.h"
#include "shop/UIMallPayLayer.h"
#include "shop/UIMallRMLayer.h"
#include "shop/UIMallSLLayer.h"
#include "shop/UIMallZXItemLayer.h"
#include "social/Neighbor.h"
#include "social/UIFriendCellLayer.h"
#include "support/FriendTable.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// The cast also takes a null pointer, so a missing node and a node of another type both read "(no
// label)" and show up as a mismatch.
std::string text(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::LabelTTF*>(node);
    return label ? label->getString() : "(no label)";
}

std::string childText(const engine::Node* node, int tag) { return text(node ? node->getChildByTag(tag) : nullptr); }

// Looks at the normal state's background and compares the frame object itself with the cached one,
// so the sheet with the name must have been loaded before.
bool showsFrame(engine::ControlButton* button, const char* frame) {
    engine::Scale9Sprite* back = button ? button->getBackgroundSpriteForState(engine::kControlStateNormal) : nullptr;
    return back && back->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
}

// Makes an outfit row that stands in no table, for prices the shipped rows do not have. It is
// autoreleased, so the caller does not delete it, and it is not owned unless a test marks it. In
// the boxes below cash is the gold price, coins the coin price and card the party-point price.
FashionConfig* outfit(const char* code, int cash, int coins, int card = 0, int sex = 1) {
    auto* row = new FashionConfig();
    row->autorelease();
    row->code = code;
    row->icon = std::string("fs_") + code;
    row->cash = cash;
    row->coins = coins;
    row->card = card;
    row->sex = sex;
    row->sale = 1;
    return row;
}

// The same for a decoration. It has one price, and buytype says what it is paid in: 0 for gold and
// 1 for coins.
BuildConfig* decoration(const char* code, int price, int buytype, int unlock = 1) {
    auto* row = new BuildConfig();
    row->autorelease();
    row->code = code;
    row->icon = std::string("ic_") + code;
    row->price = price;
    row->buytype = buytype;
    row->unlock = unlock;
    row->sale = 1;
    return row;
}

// The VIP price is four fifths of the price with the fraction dropped: 7 gives 5.6 and so 5, and
// 99 gives 79.2 and so 79.
TEST(MallPrices, VipPricesAreCutTowardZeroInThePrecisionOfTheirWindow) {
    struct Case {
        int price, single, twice;
    };
    // Single precision rounds the price itself beyond 2^24; double keeps it.
    const Case cases[] = {{7, 5, 5}, {99, 79, 79}, {120, 96, 96}, {0, 0, 0}, {16777219, 13421776, 13421775}};
    // The last case tells the two precisions apart. A float near 2^24 steps by 2, so 16777219
    // becomes 16777220, and four fifths of that is 13421776. In double it stays as it is, gives
    // 13421775.2 and is cut to 13421775. Changing the type in one window would therefore change
    // the price it shows for such values.
    for (const Case& c : cases) {
        EXPECT_EQ(UIMallItemLayer::vipPrice(c.price), c.single) << c.price;
        EXPECT_EQ(UIMallBuyLayer::vipPrice(c.price), c.twice) << c.price;
        EXPECT_EQ(UIFashionItemLayer::vipPrice(c.price), c.twice) << c.price;
    }
}

// Fixture that opens the mall or a single cell on the running scene and drives it through its
// handlers. Boxes and pickers are looked for among the scene's own children, pages among the
// mall's.
class MallTest : public PlayerSessionTest {
protected:
    static engine::Node* running() { return director()->getRunningScene(); }

    UIMallLayer* openMall() {
        auto* mall = dynamic_cast<UIMallLayer*>(Global::openSubUI(UIMallLayer::kLayoutFile, UIMallLayer::kClassName,
                                                                  UIMallLayerLoader::loader(), running()));
        // ASSERT_NE cannot be used in a function that returns a value, so callers test the pointer
        // again before they go on.
        EXPECT_NE(mall, nullptr);
        return mall;
    }
    // Gives null for none and for more than one, so a non-null result also proves that no second
    // node of the type is there.
    template <class T>
    static T* only(const engine::Node* parent) {
        std::vector<T*> found = childrenOf<T>(parent);
        return found.size() == 1 ? found[0] : nullptr;
    }
    template <class T>
    static std::vector<T*> cells(engine::ScrollView* view) {
        // A missing view counts as an empty one, so the caller's check of the count fails and
        // nothing is dereferenced.
        return view ? childrenOf<T>(view->getContainer()) : std::vector<T*>();
    }
    // A cell read from its layout and held in a scroll view of its own, in sight.
    template <class T, class L>
    T* cellInView(const char* file, const char* cls) {
        engine::ScrollView* view = engine::ScrollView::create(engine::Size(800, 400));
        running()->addChild(view);
        auto* cell = dynamic_cast<T*>(Global::openSubUI(file, cls, L::loader(), view->getContainer()));
        // Places the cell within the 400 high view. The buy handlers do nothing for a button out
        // of sight, so a test that presses one depends on this position.
        if (cell) cell->setPosition(engine::Point(0, 150));
        return cell;
    }
    // Reads the newest box, the last one added to the scene. Older boxes may still be open beneath
    // it.
    static std::string lastBoxText() {
        std::vector<MsgBoxWin*> all = childrenOf<MsgBoxWin>(running());
        return all.empty() ? "(no box)" : textOf(all.back());
    }
    // Searches all open boxes and not just the newest, for a message that another box may have
    // followed.
    static bool boxShown(const std::string& shown) {
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(running()))
            if (textOf(box) == shown) return true;
        return false;
    }
};

TEST_F(MallTest, ATabShowsItsPageAndFramesAndTheRechargePageHidesItsButton) {
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getTag(), 21);
    // Entering shows the hot page; the openers then switch to the recharge page.
    EXPECT_EQ(mall->getCurrentTab(), 1);
    EXPECT_NE(dynamic_cast<UIMallRMLayer*>(mall->getPage()), nullptr);
    EXPECT_TRUE(showsFrame(mall->getTabButton(1), "SC_002.png"));
    mall->onRechargeBtnClicked(nullptr);
    EXPECT_EQ(mall->getCurrentTab(), 7);
    // The recharge tab is the page that orders gold, not a bare read of its layout.
    EXPECT_NE(dynamic_cast<UIMallPayLayer*>(mall->getPage()), nullptr);
    EXPECT_FALSE(mall->getRechargeButton()->isVisible());
    EXPECT_FALSE(mall->getRechargeButton()->isEnabled());
    // The hot page has left the mall, so switching takes the old page away and does not lay the
    // new one over it.
    EXPECT_EQ(only<UIMallRMLayer>(mall), nullptr);
    EXPECT_TRUE(showsFrame(mall->getTabButton(1), "SC_001.png"));

    // The handler is kept as a pointer to member so that one loop can press all six tabs. A list
    // kind above 0 is the kind expected of the list page, and -1 stands for pages of other
    // classes, whose contents are not looked at here.
    struct Case {
        void (UIMallLayer::*handler)(engine::Ref*, engine::ControlEvent);
        int tab;
        const char* normal;
        const char* selected;
        int listKind;  // 0: the hot page
    };
    const Case cases[] = {
        {&UIMallLayer::onMenu2ButtonClicked, 2, "SC_003.png", "SC_004.png", 2},
        {&UIMallLayer::onMenu4ButtonClicked, 4, "SC_008.png", "SC_007.png", 4},
        {&UIMallLayer::onMenu5ButtonClicked, 5, "sc_0076.png", "sc_0077.png", 5},
        {&UIMallLayer::onMenu3ButtonClicked, 3, "SC_005.png", "SC_006.png", -1},
        {&UIMallLayer::onMenu6ButtonClicked, 6, "sc_0114.png", "sc_0113.png", -1},
        {&UIMallLayer::onMenu1ButtonClicked, 1, "SC_001.png", "SC_002.png", 0},
    };
    // Null in the first round, because the tab before it is the recharge page, whose frames are
    // not part of the table. From the second round on it proves that leaving a tab puts its normal
    // frame back.
    const Case* previous = nullptr;
    for (const Case& c : cases) {
        (mall->*c.handler)(nullptr, kControlEventTouchUpInside);
        EXPECT_EQ(mall->getCurrentTab(), c.tab);
        EXPECT_TRUE(showsFrame(mall->getTabButton(c.tab), c.selected)) << "tab " << c.tab;
        if (previous) {
            EXPECT_TRUE(showsFrame(mall->getTabButton(previous->tab), previous->normal)) << "tab " << previous->tab;
        }
        // Coming from the recharge page, the first press must bring the recharge button back;
        // later ones must leave it alone.
        EXPECT_TRUE(mall->getRechargeButton()->isVisible());
        EXPECT_TRUE(mall->getRechargeButton()->isEnabled());
        if (c.listKind > 0) {
            auto* page = dynamic_cast<UIMallDJLayer*>(mall->getPage());
            ASSERT_NE(page, nullptr) << "tab " << c.tab;
            EXPECT_EQ(page->getKind(), c.listKind);
        } else if (c.listKind == 0) {
            EXPECT_NE(dynamic_cast<UIMallRMLayer*>(mall->getPage()), nullptr);
        }
        // One page at a time.
        EXPECT_EQ(childrenOf<UIMallDJLayer>(mall).size() + childrenOf<UIMallRMLayer>(mall).size(),
                  c.listKind >= 0 ? 1u : 0u);
        // Points into the table, which outlives the loop, so the next round can still read the tab
        // and its normal frame.
        previous = &c;
    }
    // The tab shown already is not built again.
    engine::Node* page = mall->getPage();
    mall->onMenu1ButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(mall->getPage(), page);
}

TEST_F(MallTest, EachHandlerOfTheLayoutReachesItsOwnTab) {
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    // Pressing the tab already shown does nothing and the mall opens on tab 1. The list therefore
    // starts with tab 2 and reaches tab 1 later, so that every press has to change the tab.
    const std::pair<const char*, int> cases[] = {
        {"onMenu2ButtonClicked", 2}, {"onMenu3ButtonClicked", 3}, {"onMenu4ButtonClicked", 4},
        {"onMenu5ButtonClicked", 5}, {"onMenu6ButtonClicked", 6}, {"onMenu1ButtonClicked", 1},
        {"onRechargeBtnClicked", 7},
    };
    for (const auto& [handler, tab] : cases) {
        // The layout names its handlers as text, and this is the lookup that turns a name into a
        // member function. A wrong entry would send a button to another tab while the handlers
        // themselves still worked.
        const engine::SEL_CCControlHandler press = mall->onResolveCCBCCControlSelector(mall, handler);
        ASSERT_NE(press, nullptr) << handler;
        (mall->*press)(nullptr, kControlEventTouchUpInside);
        EXPECT_EQ(mall->getCurrentTab(), tab) << handler;
    }
    // An unknown name gives null and not some fallback handler.
    EXPECT_EQ(mall->onResolveCCBCCControlSelector(mall, "onMenu7ButtonClicked"), nullptr);
    const engine::SEL_CCControlHandler close = mall->onResolveCCBCCControlSelector(mall, "onCloseButtonClicked");
    ASSERT_NE(close, nullptr);
    // Closing takes the mall from the scene, so a reference is held to read its parent afterwards.
    engine::RefPtr<UIMallLayer> held(mall);
    (mall->*close)(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(mall->getParent(), nullptr);
}

TEST_F(MallTest, TheBalancesFollowThePlayerWithinAThirdOfASecond) {
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    PlayerRes& res = Global::instance()->ownPlayer.res;
    res.coins = 1234;
    res.cash = 56;
    res.partyPoint = 7;
    // The labels do not follow a change of the balances by themselves. They are refreshed by a
    // timer, so the old text remains until it fires.
    EXPECT_EQ(text(mall->getCoinsLabel()), "0");
    step(0.29f);
    EXPECT_EQ(text(mall->getCoinsLabel()), "0") << "not before 0.3 s";
    // 0.29 and 0.02 make 0.31 s, the first moment past the 0.3 s of the timer, and all three
    // labels change together.
    step(0.02f);
    EXPECT_EQ(text(mall->getCoinsLabel()), "1234");
    EXPECT_EQ(text(mall->getCashLabel()), "56");
    EXPECT_EQ(text(mall->getPartyPointLabel()), "7");
    mall->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(only<UIMallLayer>(running()), nullptr);
}

TEST_F(MallTest, TheListPageAddsFourCellsAStepRowMajorFromTheTop) {
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    mall->onMenu2ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* page = dynamic_cast<UIMallDJLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);
    engine::ScrollView* view = page->getScrollView();
    // Eleven items of item type 1 are on sale: six rows.
    ASSERT_EQ(page->getCount(), 11);
    const engine::Size size = view->getViewSize();
    // The pitches are cut to whole points before use: a view 401 high would give rows of 133 and
    // not 133.67. The expected positions repeat the cut, or they would differ by fractions.
    const float width = static_cast<float>(static_cast<int>(size.width / 2));
    const float height = static_cast<float>(static_cast<int>(size.height / 3));
    // The check comes before the step, so the first four cells are there as soon as the page
    // opens. Two steps bring 8 and then 11. The third step finds nothing to add and ends the
    // filling.
    for (std::size_t shown : {4u, 8u, 11u}) {
        std::vector<UIMallItemLayer*> all = cells<UIMallItemLayer>(view);
        ASSERT_EQ(all.size(), shown);
        EXPECT_TRUE(page->isFilling());
        step(0.051f);
    }
    EXPECT_FALSE(page->isFilling()) << "the step after the last cell stops the timer";
    std::vector<UIMallItemLayer*> all = cells<UIMallItemLayer>(view);
    ASSERT_EQ(all.size(), 11u);
    // Eleven items in rows of two take six rows. The content is six cell heights, and an offset of
    // the view's height minus that shows its top row first.
    EXPECT_EQ(view->getContentSize(), engine::Size(800, 6 * height));
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, size.height - 6 * height));
    // Rows are counted from the top but y grows upwards, so index 0 stands at five heights. Index
    // 10 is row 5, column 0, which is the origin of the content.
    EXPECT_EQ(all[0]->getPosition(), engine::Point(0, 5 * height));
    EXPECT_EQ(all[1]->getPosition(), engine::Point(width, 5 * height));
    EXPECT_EQ(all[10]->getPosition(), engine::Point(0, 0)) << "the eleventh alone on the bottom row";
    EXPECT_EQ(all[0]->getItem()->code, "item11");

    // Outfit cells stand 5 to the right of where item cells would.
    mall->onMenu4ButtonClicked(nullptr, kControlEventTouchUpInside);
    page = dynamic_cast<UIMallDJLayer*>(mall->getPage());
    ASSERT_NE(page, nullptr);
    std::vector<UIFashionItemLayer*> outfits = cells<UIFashionItemLayer>(page->getScrollView());
    ASSERT_EQ(outfits.size(), 4u);
    EXPECT_FLOAT_EQ(outfits[0]->getPositionX(), 5);
    EXPECT_FLOAT_EQ(outfits[1]->getPositionX(), width + 5);

    // Another kind lists nothing and stops at its first step.
    auto* empty = dynamic_cast<UIMallDJLayer*>(Global::openSubUI(UIMallDJLayer::kLayoutFile, UIMallDJLayer::kClassName,
                                                                 UIMallDJLayerLoader::loader(), running()));
    ASSERT_NE(empty, nullptr);
    // Kind 7 is none of the list kinds. The page must accept it with an empty list and end its
    // timer, not go on waiting for goods.
    empty->init(7);
    EXPECT_TRUE(cells<UIMallItemLayer>(empty->getScrollView()).empty());
    step(0.051f);
    EXPECT_FALSE(empty->isFilling());
}

TEST_F(MallTest, TheHotRowHoldsTheHotItemsHalfAViewApartAndThePacksOpenTheCountBox) {
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    auto* hot = dynamic_cast<UIMallRMLayer*>(mall->getPage());
    ASSERT_NE(hot, nullptr);
    engine::ScrollView* view = hot->getScrollView();
    // Cut to a whole number as in the list page; the four cells stand at 0, 1, 2 and 3 times this
    // width.
    const float half = static_cast<float>(static_cast<int>(view->getViewSize().width / 2));
    std::vector<UIMallItemLayer*> row = cells<UIMallItemLayer>(view);
    const char* hotCodes[] = {"item11", "item15", "item18", "item42"};
    ASSERT_EQ(row.size(), 4u);
    for (std::size_t n = 0; n < row.size(); ++n) {
        EXPECT_EQ(row[n]->getItem()->code, hotCodes[n]);
        EXPECT_EQ(row[n]->getPosition(), engine::Point(half * static_cast<float>(n), 10));
    }
    EXPECT_EQ(view->getContentSize().width, 4 * half);
    // This row scrolls sideways and begins at its left end, so it needs no offset, unlike the
    // lists that start from their top.
    EXPECT_EQ(view->getContentOffset(), engine::Point(0, 0));

    // Neither press closes the box of the other, so two boxes stand on the scene, in the order of
    // the presses.
    hot->onBuyButtonAClicked(nullptr, kControlEventTouchUpInside);
    hot->onBuyButtonBClicked(nullptr, kControlEventTouchUpInside);
    std::vector<UIMallDjBuyLayer*> boxes = childrenOf<UIMallDjBuyLayer>(running());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->getItem()->code, "giftSpring");
    EXPECT_EQ(text(boxes[0]->getNameLabel()), "春节礼包");
    EXPECT_EQ(boxes[1]->getItem()->code, "giftEgypt");
    // The packs open a plain purchase: no employee, use flag 0 and a price that is not in party
    // points.
    for (UIMallDjBuyLayer* box : boxes) {
        EXPECT_EQ(box->getUseFlag(), 0);
        EXPECT_EQ(box->getEmployee(), nullptr);
        EXPECT_FALSE(box->isPartyPoints());
    }
}

TEST_F(MallTest, APackMissingFromTheTablesIsLoggedAndOpensNothing) {
    nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(dataFile("files/json/all.json"));
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    // Copies all rows but the one pack into a new array, so the rest of the table is the shipped
    // one and the missing pack is the single difference.
    for (const auto& row : bundle["item"])
        if (row["code"] != "giftEgypt") items.push_back(row);
    bundle["item"] = items;
    // The table has to be changed before the mall is opened, so that the mall works from the
    // changed rows from its start.
    ASSERT_TRUE(loadConfig(bundle.dump()));
    UIMallLayer* mall = openMall();
    ASSERT_NE(mall, nullptr);
    auto* hot = dynamic_cast<UIMallRMLayer*>(mall->getPage());
    ASSERT_NE(hot, nullptr);
    // Capturing starts after the mall is open, so the logged name can only come from the press
    // below.
    testsupport::LogCapture log;
    hot->onBuyButtonBClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<UIMallDjBuyLayer>(running()).empty());
    EXPECT_TRUE(log.contains("giftEgypt"));
    // The other pack still opens its box: a missing row stops its own button and not the page.
    hot->onBuyButtonAClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(childrenOf<UIMallDjBuyLayer>(running()).size(), 1u);
}

TEST_F(MallTest, TheCountBoxRunsFromOneToNinetyNineAndItsTotalSaturates) {
    ItemConfig* stamina = ConfigLogic::create()->getItemConfig("item11");  // price 5, party points 3
    ASSERT_NE(stamina, nullptr);
    UIMallDjBuyLayer* box = UIMallDjBuyLayer::open(stamina, 0, nullptr, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box->getNameLabel()), "体力药水");
    EXPECT_EQ(text(box->getCountLabel()), "1");
    EXPECT_EQ(text(box->getCostLabel()), "5");
    // At 1 the minus button has nothing to take, so the count cannot fall to 0 and no empty order
    // can be made.
    box->onCCDelButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(box->getCount(), 1);
    // Ten presses on top of the starting 1 make 11, and 11 at 5 each cost 55.
    for (int i = 0; i < 10; ++i) box->onCCAddButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "11");
    EXPECT_EQ(text(box->getCostLabel()), "55");
    // A hundred more presses would make 111, but the count stops at 99, for a total of 495.
    for (int i = 0; i < 100; ++i) box->onCCAddButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "99");
    EXPECT_EQ(text(box->getCostLabel()), "495");
    // One press back gives 98 at once. The presses beyond 99 were dropped and not remembered.
    box->onCCDelButtonClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(text(box->getCountLabel()), "98");

    // With the party-point flag the total is in party points.
    UIMallDjBuyLayer* points = UIMallDjBuyLayer::open(stamina, 0, nullptr, true);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(text(points->getCostLabel()), "3");
    EXPECT_EQ(points->getBuyType(), 2);

    // totalFor needs no box, so the limits can be tried on a row made here whose prices no shipped
    // item has.
    ItemConfig dear;
    dear.price = INT_MAX / 2;
    dear.card = INT_MAX;
    struct Case {
        int count;
        bool partyPoints;
        int total;
    };
    // INT_MAX / 2 is 1073741823. Twice that is 2147483646, one below the limit, and is still
    // exact. Three times it would overflow an int, so the total stays at INT_MAX and does not turn
    // negative. The party-point total is held in the same way.
    const Case cases[] = {{2, false, INT_MAX - 1}, {3, false, INT_MAX}, {99, false, INT_MAX}, {99, true, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(UIMallDjBuyLayer::totalFor(dear, c.count, c.partyPoints), c.total) << c.count;
}

TEST_F(MallTest, OkBuysTheCountWithTheBuyTypeOfTheFlagAndClosesAtOnce) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    ItemConfig* stamina = ConfigLogic::create()->getItemConfig("item11");
    ASSERT_NE(stamina, nullptr);
    // Both rounds send the same item and count. The flag given to open() alone turns the buy type
    // from "1" into "2".
    for (bool partyPoints : {false, true}) {
        server.clearRequests();
        UIMallDjBuyLayer* box = UIMallDjBuyLayer::open(stamina, 0, nullptr, partyPoints);
        ASSERT_NE(box, nullptr);
        box->onCCAddButtonClicked(nullptr, kControlEventTouchUpInside);
        box->onCCAddButtonClicked(nullptr, kControlEventTouchUpInside);
        ASSERT_TRUE(exchange([&] {
            box->onBuyClicked(nullptr, kControlEventTouchUpInside);
            // Checked inside the callback, before any answer can be handled. A closed box cannot
            // be confirmed twice while its request is under way.
            EXPECT_TRUE(childrenOf<UIMallDjBuyLayer>(running()).empty()) << "closed before the reply";
        }));
        const auto sent = server.requestsNamed("buyItem");
        ASSERT_EQ(sent.size(), 1u);
        // Compared as parsed JSON. The count and the buy type go out as strings, so a number in
        // their place would fail the check.
        EXPECT_EQ(sent[0].params(),
                  nlohmann::ordered_json::parse(partyPoints ? R"({"code":"item11","num":"3","buyType":"2"})"
                                                            : R"({"code":"item11","num":"3","buyType":"1"})"));
    }
    EXPECT_EQ(lastBoxText(), "体力药水 购买成功!");
}

TEST_F(MallTest, ThePurchaseBoxOffersThePricesOfItsGoodsAndTicksOne) {
    struct Case {
        const char* label;
        ConfigRecord* row;
        int kind;
        bool partyPoints;
        std::vector<int> offered;
        int marked;
        const char* price;  // the marked option's label
        const char* vip;    // "" keeps the layout's text
    };
    // Options 1 to 3 can be offered, and the first one offered is ticked. Option 1 is gold for an
    // outfit but coins for a decoration, and it alone has a VIP price: 500 gives 400 and 120 gives
    // 96. The party-point flag narrows an outfit to option 3 and does nothing to a decoration.
    // With no price at all nothing is offered, and the mark stays on option 1, which reads 0.
    const Case cases[] = {
        {"decoration for gold", decoration("wa01", 700, 0), 2, true, {2}, 2, "700", ""},
        {"decoration for coins", decoration("wa01", 500, 1), 2, false, {1}, 1, "500", "400"},
        {"outfit for gold or coins", outfit("n002", 120, 3000), 3, false, {1, 2}, 1, "120", "96"},
        {"outfit for coins", outfit("n003", 0, 3000), 3, false, {2}, 2, "3000", ""},
        {"outfit for party points", outfit("n006", 120, 3000, 8), 3, true, {3}, 3, "8", ""},
        {"outfit of no price", outfit("n009", 0, 0), 3, false, {}, 1, "0", ""},
        {"gold price 99", outfit("n005", 99, 0), 3, false, {1}, 1, "99", "79"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UIMallBuyLayer* box = UIMallBuyLayer::open(c.row, c.kind, c.partyPoints);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTag(), 998);
        EXPECT_EQ(box->offeredTags(), c.offered);
        EXPECT_EQ(box->getMarked(), c.marked);
        // There is one tick, and it is a child of the marked option. Moving the mark means giving
        // the tick another parent.
        EXPECT_EQ(box->getTick()->getParent(), box->getOption(c.marked));
        EXPECT_EQ(childText(box->getOption(c.marked), 1), c.price);
        EXPECT_EQ(text(box->getVipPriceLabel()), c.vip);
        // Goes over all three options, so one that is shown without being offered is caught as
        // well as one that is missing.
        for (int tag = 1; tag <= 3; ++tag) {
            bool offered = false;
            for (int t : c.offered) offered |= t == tag;
            EXPECT_EQ(box->getOption(tag)->isVisible(), offered) << "option " << tag;
        }
        // Taken away before the next case, so that boxes with the same tag do not pile up on the
        // scene.
        box->removeFromParentAndCleanup(true);
    }
}

TEST_F(MallTest, ConfirmingBuysWithTheTickedOptionAndAnOwnedOrUnpricedOutfitSendsNothing) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    // A touch on option 2 moves the tick there; one outside every option changes nothing.
    UIMallBuyLayer* box = UIMallBuyLayer::open(outfit("n002", 120, 3000), 3, false);
    ASSERT_NE(box, nullptr);
    engine::Node* second = box->getOption(2);
    // Touches are given in world coordinates, so a point inside the option is converted first.
    // That keeps the test right wherever the layout puts the option.
    const engine::Point at = second->convertToWorldSpace(engine::Point(75, 50));
    engine::InputDriver::touchBegan(1, at.x, at.y);
    engine::InputDriver::touchEnded(1, at.x, at.y);
    EXPECT_EQ(box->getMarked(), 2);
    EXPECT_EQ(box->getTick()->getParent(), second);
    engine::InputDriver::touchBegan(2, 5, 5);
    // The point (5, 5) lies in none of the options, so the tick must stay on option 2 and not fall
    // back to the first.
    engine::InputDriver::touchEnded(2, 5, 5);
    EXPECT_EQ(box->getMarked(), 2);
    EXPECT_EQ(text(box->getVipPriceLabel()), "96") << "the VIP price follows option 1 only";

    struct Case {
        const char* label;
        engine::RefPtr<UIMallBuyLayer> box;  // held: confirming closes it
        const char* type;                    // null: nothing sent
    };
    // These boxes are opened after the touches above, so those could not reach any box but the
    // first.
    UIMallBuyLayer* points = UIMallBuyLayer::open(outfit("n006", 120, 3000, 8), 3, true);
    UIMallBuyLayer* unpriced = UIMallBuyLayer::open(outfit("n009", 0, 0), 3, false);
    FashionConfig* owned = outfit("n004", 24, 0);
    // The purchase box goes by the row's own owned mark, so setting it here is enough; the row
    // need not be in the tables.
    owned->owned = true;
    UIMallBuyLayer* ownedBox = UIMallBuyLayer::open(owned, 3, false);
    const Case cases[] = {{"option 2", engine::RefPtr<UIMallBuyLayer>(box), "2"},
                          {"party points", engine::RefPtr<UIMallBuyLayer>(points), "3"},
                          {"no option", engine::RefPtr<UIMallBuyLayer>(unpriced), nullptr},
                          {"owned", engine::RefPtr<UIMallBuyLayer>(ownedBox), nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.box, nullptr);
        server.clearRequests();
        // sentBy gives the number of requests the callback caused. The box is closed by the same
        // call, which is why the cases hold references.
        const std::size_t sent = sentBy([&] { c.box->onBuyClicked(nullptr, kControlEventTouchUpInside); });
        EXPECT_EQ(c.box->getParent(), nullptr) << "closed in every case";
        // Without an option to buy, or with an outfit already owned, the box still closes but
        // nothing goes to the server.
        if (!c.type) {
            EXPECT_EQ(sent, 0u);
            continue;
        }
        const auto bought = server.requestsNamed("buyAttire");
        ASSERT_EQ(bought.size(), 1u);
        // The type sent is the number of the ticked option, as a string: "2" for the coins chosen
        // by touch and "3" for party points.
        EXPECT_EQ(bought[0].params()["type"], c.type);
    }
    // Looked for among all boxes on the scene, since the purchases before it may have put up
    // messages of their own.
    EXPECT_TRUE(boxShown("该装扮您已经拥有无需购买"));
}

// Fixture for the gift picker. The login loads the club's friends, which the picker then lists, so
// it must succeed before a picker is opened.
class MallGiftTest : public MallTest {
protected:
    void SetUp() override {
        MallTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The message box's background comes with the mall's sheet.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    }
    // Reads the friends in the order of their rows, which is the order the tags given to choose()
    // count in.
    static std::vector<int> ids(UIMallSLLayer* picker) {
        std::vector<int> out;
        for (UIFriendCellLayer* row : picker->friendRows()) out.push_back(row->getNeighbor()->id);
        return out;
    }
    // The tag is a place in the picker's list and not a friend's id. It is not checked here, so
    // the picker must have more rows than the tag.
    static void choose(UIMallSLLayer* picker, int tag) {
        picker->friendRows()[static_cast<std::size_t>(tag)]->onFriendSelectClick(nullptr, kControlEventTouchUpInside);
    }
};

TEST_F(MallGiftTest, TheFriendsStandFourToARowAndOneIsChosenAtATime) {
    ItemConfig* card = ConfigLogic::create()->getItemConfig("item13");
    UIMallSLLayer* picker = UIMallSLLayer::open(card, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(ids(picker), (std::vector<int>{20001, 20417, 20533, 20640, 20788, 20912})) << "no built-in friend";
    engine::ScrollView* view = picker->getScrollView();
    // Four columns and two rows fill the view, both pitches cut to whole points. The cells stand 5
    // to the right of their column.
    const float width = static_cast<float>(static_cast<int>(view->getViewSize().width / 4));
    const float height = static_cast<float>(static_cast<int>(view->getViewSize().height / 2));
    std::vector<UIFriendCellLayer*> rows = picker->friendRows();
    // Index 0 is in the upper of two rows, at one height. Index 5 is row 1, column 1 and so stands
    // at the bottom, one width to the right.
    EXPECT_EQ(rows[0]->getPosition(), engine::Point(5, height));
    EXPECT_EQ(rows[3]->getPosition(), engine::Point(3 * width + 5, height));
    EXPECT_EQ(rows[5]->getPosition(), engine::Point(width + 5, 0));
    EXPECT_EQ(view->getContentSize(), engine::Size(800, 2 * height));
    EXPECT_EQ(childText(rows[1]->getFriendPlate(), 3), "小鹿");
    EXPECT_EQ(childText(picker->getGiftPlate(), 2), "雇佣卡");
    // The message box stands where its button was; the text is never sent.
    engine::EditBox* message = picker->getMessageBox();
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(picker->getMessageButton()->isVisible());
    EXPECT_EQ(message->getMaxLength(), 25);
    // Give waits for a friend; ask is not offered when giving.
    EXPECT_FALSE(picker->getGiveButton()->isEnabled());
    EXPECT_FALSE(picker->getAskButton()->isVisible());

    choose(picker, 1);
    EXPECT_TRUE(picker->getGiveButton()->isEnabled());
    EXPECT_TRUE(rows[1]->isSelected());
    // Choosing a second friend must take the mark from the first, since a gift has one receiver;
    // getSelected() gives the place in the list, not the id.
    choose(picker, 4);
    EXPECT_FALSE(rows[1]->isSelected());
    EXPECT_TRUE(rows[4]->isSelected());
    EXPECT_EQ(picker->getSelected(), 4);

    // An outfit lists the friends from the last.
    UIMallSLLayer* outfits = UIMallSLLayer::open(ConfigLogic::create()->getFashionConfigByCode("n002"), 3);
    ASSERT_NE(outfits, nullptr);
    // The order is turned round for an outfit, so the same tag means another friend: tag 0 is
    // 20912 here and 20001 for an item.
    EXPECT_EQ(ids(outfits), (std::vector<int>{20912, 20788, 20640, 20533, 20417, 20001}));
}

TEST_F(MallGiftTest, TheGridHoldsTheFriendsAboveIdOneHundredInAtLeastTwoRows) {
    struct Case {
        int friends, firstId;
        std::size_t shown;
        int rows;
    };
    // Ids 99, 100 and 101: only 101 is a real friend.
    const Case cases[] = {{0, 20000, 0, 2}, {8, 20000, 8, 2}, {9, 20000, 9, 3}, {3, 99, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " from " + std::to_string(c.firstId));
        // The friend table is filled before the picker opens, because the picker lists the friends
        // on opening.
        testsupport::fillFriendTable(c.friends, c.firstId);
        UIMallSLLayer* picker = UIMallSLLayer::open(ConfigLogic::create()->getItemConfig("item13"), 1);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->friendRows().size(), c.shown);
        engine::ScrollView* view = picker->getScrollView();
        const float height = static_cast<float>(static_cast<int>(view->getViewSize().height / 2));
        // Four friends to a row: 8 fill two rows and 9 need a third. With none, or with one, the
        // grid still keeps two rows, so it does not become lower than its view.
        EXPECT_EQ(view->getContentSize(), engine::Size(800, static_cast<float>(c.rows) * height));
        EXPECT_EQ(view->getContentOffset(),
                  engine::Point(0, view->getViewSize().height - static_cast<float>(c.rows) * height));
        if (c.shown > 0) {
            // The first friend stands in the top row, so with three rows it is at two heights and
            // with two rows at one.
            EXPECT_EQ(picker->friendRows()[0]->getPosition().y, static_cast<float>(c.rows - 1) * height);
        }
        picker->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
    }
}

TEST_F(MallGiftTest, AGiftIsConfirmedFirstAndGoesOutAsALetterOfItsGoodsType) {
    UIMallSLLayer* picker = UIMallSLLayer::open(ConfigLogic::create()->getItemConfig("item13"), 1);
    ASSERT_NE(picker, nullptr);
    choose(picker, 4);
    // Cancelling the confirmation keeps the picker and its choice.
    picker->onGiftButtonClicked(nullptr, kControlEventTouchUpInside);
    // Pressing give sends nothing yet. It puts up a question, and the gift goes out only from the
    // OK of that box.
    std::vector<MsgBoxWin*> asked = childrenOf<MsgBoxWin>(running());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(textOf(asked[0]), "是否赠送好友《雇佣卡》");
    EXPECT_EQ(asked[0]->getOkName(), "MESSAGE_GIVE_GIFT");
    asked[0]->on_back_click(nullptr, kControlEventTouchUpInside);
    // After cancelling, the picker is still on the scene with tag 4 chosen, so the second press
    // needs no new choice.
    EXPECT_EQ(picker->getParent(), running());
    EXPECT_EQ(picker->getSelected(), 4);
    picker->onGiftButtonClicked(nullptr, kControlEventTouchUpInside);
    // The newest box is taken, so the one cancelled above cannot be confirmed by mistake.
    MsgBoxWin* confirm = childrenOf<MsgBoxWin>(running()).back();
    ASSERT_TRUE(exchange([&] { confirm->on_ok_click(nullptr, kControlEventTouchUpInside); }));
    EXPECT_TRUE(childrenOf<UIMallSLLayer>(running()).empty());
    auto sent = server.requestsNamed("sendRequset");
    ASSERT_EQ(sent.size(), 1u);
    // Tag 4 is the fifth friend in the item order, 20788.
    EXPECT_EQ(sent[0].params()["receiver"], "20788");
    EXPECT_EQ(sent[0].params()["type"], "1");
    // The items travel as a string that itself holds JSON, so that string is parsed once more
    // before it is compared.
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].params()["items"].get<std::string>()),
              nlohmann::ordered_json::parse(R"([{"code":"item13","type":"1"}])"));

    // Asking for an outfit: the plate at 0.8, the message label, no confirmation, entry type 0.
    server.clearRequests();
    // The last argument is the mode: 1 asks for the goods, and leaving it out gives them. In this
    // mode the give button is hidden and the ask button waits for a friend.
    UIMallSLLayer* ask = UIMallSLLayer::open(ConfigLogic::create()->getFashionConfigByCode("n002"), 3, 1);
    ASSERT_NE(ask, nullptr);
    EXPECT_FLOAT_EQ(ask->getGiftPlate()->getChildByTag(2)->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(ask->getGiftPlate()->getChildByTag(1)->getScale(), 0.8f);
    EXPECT_EQ(text(ask->getLeaveMessage()), "留言");
    EXPECT_FALSE(ask->getGiveButton()->isVisible());
    EXPECT_FALSE(ask->getAskButton()->isEnabled());
    choose(ask, 0);  // the last friend of the list
    EXPECT_TRUE(ask->getAskButton()->isEnabled());
    ASSERT_TRUE(exchange([&] { ask->onAskForButtonClicked(nullptr, kControlEventTouchUpInside); }));
    sent = server.requestsNamed("sendRequset");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["receiver"], "20912");
    // The letter's type tells giving, "1", from asking, "2". The type within the items tells what
    // the goods are: "1" for an item and "0" for an outfit.
    EXPECT_EQ(sent[0].params()["type"], "2");
    EXPECT_EQ(nlohmann::ordered_json::parse(sent[0].params()["items"].get<std::string>()),
              nlohmann::ordered_json::parse(R"([{"code":"n002","type":"0"}])"));
}

TEST_F(MallGiftTest, ADecorationCannotBeGivenOrAskedFor) {
    BuildConfig* wall = ConfigLogic::create()->getBuildConfigByCode("wa01");
    for (int mode : {0, 1}) {
        UIMallSLLayer* picker = UIMallSLLayer::open(wall, 2, mode);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(childText(picker->getGiftPlate(), 2), "经典墙纸");
        // With other goods a choice enables the button of the mode. For a decoration it must leave
        // both off, in either mode.
        choose(picker, 0);
        EXPECT_FALSE(picker->getGiveButton()->isEnabled()) << "mode " << mode;
        EXPECT_FALSE(picker->getAskButton()->isEnabled()) << "mode " << mode;
        // The two actions are called directly, past the disabled buttons, so the refusal has to
        // lie in the actions too and not just in the look of the window.
        EXPECT_EQ(sentBy([&] {
                      picker->giveGift();
                      picker->onAskForButtonClicked(nullptr, kControlEventTouchUpInside);
                  }),
                  0u);
        EXPECT_EQ(picker->getParent(), running());
    }
}

TEST_F(MallTest, TheItemCellAsksForItsVipLevelBeforeTheCountBoxOpens) {
    UIMallItemLayer* cell =
        cellInView<UIMallItemLayer, UIMallItemLayerLoader>(UIMallItemLayer::kLayoutFile, UIMallItemLayer::kClassName);
    ASSERT_NE(cell, nullptr);
    // The VIP mark from VIP 1 on; below it the mark stays as the layout has it.
    for (const auto& [vip, shown] : {std::pair{0, false}, std::pair{1, true}}) {
        UIMallItemLayer* marked =
            cellInView<UIMallItemLayer, UIMallItemLayerLoader>("shangchengdaoju.ccbi", "UIMallItemLayer");
        ASSERT_NE(marked, nullptr);
        // A row below VIP 1 leaves the mark as it is, so the case for 0 depends on the layout
        // having hidden it.
        ASSERT_FALSE(marked->getVipIcon()->isVisible()) << "hidden as laid out";
        // Made by hand so that the two rounds differ in nothing but the VIP level.
        auto* row = new ItemConfig();
        row->autorelease();
        row->code = "item11";
        row->icon = "ic_item11";
        row->price = 10;
        row->vip = vip;
        marked->setItem(row);
        EXPECT_EQ(marked->getVipIcon()->isVisible(), shown) << vip;
        // The cell's parent is the container and the container's parent is the scroll view, so
        // this removes the view together with its cell.
        marked->getParent()->getParent()->removeFromParentAndCleanup(true);
    }
    cell->setItem(ConfigLogic::create()->getItemConfig("item16"));  // price 15, VIP 2
    EXPECT_EQ(childText(cell->getPricePlate(), 1), "15");
    // Four fifths of 15 is 12, shown beside the full price.
    EXPECT_EQ(childText(cell->getPricePlate(), 2), "12");
    EXPECT_TRUE(cell->getVipIcon()->isVisible());
    EXPECT_FALSE(static_cast<engine::Control*>(cell->getPricePlate()->getChildByTag(12))->isEnabled());
    engine::ControlButton* buy = findButton(cell, "购买");
    ASSERT_NE(buy, nullptr);
    Global::instance()->ownPlayer.vip = 1;
    cell->onCCControlBuyClick(buy, kControlEventTouchUpInside);
    EXPECT_EQ(lastBoxText(), "您的vip等级不足，无法购买");
    EXPECT_TRUE(childrenOf<UIMallDjBuyLayer>(running()).empty());
    // The VIP level is read when the button is pressed. Raising it is enough, and the cell need
    // not be filled again.
    Global::instance()->ownPlayer.vip = 2;
    cell->onCCControlBuyClick(buy, kControlEventTouchUpInside);
    UIMallDjBuyLayer* box = only<UIMallDjBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getItem()->code, "item16");
    EXPECT_EQ(box->getUseFlag(), 0);
    EXPECT_FALSE(box->isPartyPoints());
    // Give opens the picker for an item; a press on a button scrolled out of sight does nothing.
    cell->onCCControlGiveClick(findButton(cell, "赠送"), kControlEventTouchUpInside);
    UIMallSLLayer* picker = only<UIMallSLLayer>(running());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getKind(), 1);
    EXPECT_EQ(picker->getMode(), 0);
    cell->setPositionY(-400);
    cell->onCCControlBuyClick(buy, kControlEventTouchUpInside);
    // The box opened at VIP 2 is still on the scene, so a count of one means that this last press
    // added none.
    EXPECT_EQ(childrenOf<UIMallDjBuyLayer>(running()).size(), 1u);
}

TEST_F(MallTest, TheOutfitCellShowsItsPricesAndTurnsOwnedWhenItsPurchaseIsConfirmed) {
    ASSERT_TRUE(loginAndLoadOwnClub());  // a man owning n001, n004 and n007
    struct Case {
        const char* code;
        const char* money;  // "" keeps the layout's text
        const char* other;
        bool owned, buyable;
    };
    // n002 costs 12 gold, which gives 9.6 and shows 9 for VIPs, and n004 costs 24, which gives 19.
    // n003 has no gold price, so the money text is left alone and the other reads 0. n004 is owned
    // and v002 is for the other sex; both turn the buy button off, but only n004 shows the owned
    // mark.
    const Case cases[] = {
        {"n002", "12", "9", false, true},
        {"n003", "", "0", false, true},
        {"n004", "24", "19", true, false},
        {"v002", "12", "9", false, false},  // a woman's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UIFashionItemLayer* cell = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(
            UIFashionItemLayer::kLayoutFile, UIFashionItemLayer::kClassName);
        ASSERT_NE(cell, nullptr);
        cell->setItem(ConfigLogic::create()->getFashionConfigByCode(c.code));
        EXPECT_EQ(childText(cell->getMoney(), 1), c.money);
        EXPECT_EQ(childText(cell->getOther(), 1), c.other);
        EXPECT_EQ(cell->getMark(UIFashionItemLayer::kOwnedMark)->isVisible(), c.owned);
        EXPECT_EQ(cell->getBuyButton()->isEnabled(), c.buyable);
    }
    // A VIP outfit and the discount show their marks; 99 gold shows 79.
    Global::instance()->shopDiscountOn = true;
    // The discount halves 198 to 99, and the VIP price is taken from the halved price: 79.2, cut
    // to 79.
    FashionConfig* vip = outfit("n010", 198, 0);
    vip->vip = 1;
    vip->discounted = true;
    UIFashionItemLayer* marked = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(
        UIFashionItemLayer::kLayoutFile, UIFashionItemLayer::kClassName);
    ASSERT_NE(marked, nullptr);
    marked->setItem(vip);
    EXPECT_EQ(childText(marked->getMoney(), 1), "99");
    EXPECT_EQ(childText(marked->getOther(), 1), "79");
    EXPECT_TRUE(marked->getMark(UIFashionItemLayer::kVipMark)->isVisible());
    EXPECT_TRUE(marked->getMark(UIFashionItemLayer::kDiscountMark)->isVisible());
    // Switched off again so that the purchase below starts from full prices.
    Global::instance()->shopDiscountOn = false;

    // Buying: the cell listens, the box buys with its gold price, the reply turns the cell owned.
    UIFashionItemLayer* cell = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(UIFashionItemLayer::kLayoutFile,
                                                                                        UIFashionItemLayer::kClassName);
    ASSERT_NE(cell, nullptr);
    cell->setItem(ConfigLogic::create()->getFashionConfigByCode("n005"));
    cell->onCCControlBuyClick(cell->getBuyButton(), kControlEventTouchUpInside);
    // Pressing buy makes the cell the one listener for a confirmed outfit. The box itself does not
    // know the cell, so this is how the reply finds its way back.
    EXPECT_EQ(PlayerLogic::create()->getRefreshAttire(), cell);
    UIMallBuyLayer* box = only<UIMallBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), 3);
    // Another outfit confirmed meanwhile leaves this cell as it is.
    cell->replaceAttireSucessCallBack();
    // The callback names no outfit. The cell has to look whether its own is owned now, and n005 is
    // not, so it must not mark itself.
    EXPECT_FALSE(cell->getMark(UIFashionItemLayer::kOwnedMark)->isVisible());
    ASSERT_TRUE(exchange([&] { box->onBuyClicked(nullptr, kControlEventTouchUpInside); }));
    ASSERT_EQ(server.requestsNamed("buyAttire").size(), 1u);
    // n005 is bought with option 1, the gold price that the box ticks on opening.
    EXPECT_EQ(server.requestsNamed("buyAttire")[0].params()["type"], "1");
    // The reply has marked n005 as owned and called the listener, so the cell changes without
    // being filled again.
    EXPECT_TRUE(cell->getMark(UIFashionItemLayer::kOwnedMark)->isVisible());
    EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    // Give opens the picker for an outfit.
    cell->onCCControlGiveClick(cell->getGiveButton(), kControlEventTouchUpInside);
    ASSERT_NE(only<UIMallSLLayer>(running()), nullptr);
    EXPECT_EQ(only<UIMallSLLayer>(running())->getKind(), 3);
}

TEST_F(MallTest, TheOutfitCellMarksAUnisexOutfitAndCountsItselfShownFiftyPointsInsideItsView) {
    // Sex 0 takes the unisex mark; a man's outfit keeps the layout's picture.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    for (const int sex : {0, 1}) {
        UIFashionItemLayer* cell = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(
            UIFashionItemLayer::kLayoutFile, UIFashionItemLayer::kClassName);
        ASSERT_NE(cell, nullptr);
        // The two rounds differ in the sex alone, so the picture can depend on nothing else.
        FashionConfig* row = outfit("n011", 20, 0);
        row->sex = sex;
        cell->setItem(row);
        engine::SpriteFrame* unisex = engine::SpriteFrameCache::getInstance()->spriteFrameByName("sc_0059.png");
        ASSERT_NE(unisex, nullptr);
        EXPECT_EQ(cell->getSexIcon()->isFrameDisplayed(unisex), sex == 0) << sex;
    }
    // The view is 400 high: shown from y -49 up to below 350.
    UIFashionItemLayer* cell = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(UIFashionItemLayer::kLayoutFile,
                                                                                        UIFashionItemLayer::kClassName);
    ASSERT_NE(cell, nullptr);
    // The cell counts as shown while y is above -50 and below 400 - 50 = 350. Both limits are
    // exclusive, so -50 and 350 are out while -49 and 349 are in.
    for (const auto& [y, shown] :
         {std::pair{-50.0f, false}, std::pair{-49.0f, true}, std::pair{349.0f, true}, std::pair{350.0f, false}}) {
        cell->setPositionY(y);
        EXPECT_EQ(cell->inScrollRange(), shown) << y;
    }
}

TEST_F(MallTest, AGoingOutfitCellClearsTheListenerOnlyWhileItHoldsIt) {
    // A second listener that does nothing; only its address matters, to see whether the slot still
    // points to it.
    struct Other : RefreshAttire {
        void replaceAttireSucessCallBack() override {}
    } other;
    PlayerLogic* players = PlayerLogic::create();
    // The order of the rounds matters: the second one ends with an empty slot, so no pointer to
    // the local listener is left behind when the test returns.
    for (bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "another took the slot" : "the cell holds it");
        UIFashionItemLayer* cell = cellInView<UIFashionItemLayer, UIFashionItemLayerLoader>(
            UIFashionItemLayer::kLayoutFile, UIFashionItemLayer::kClassName);
        ASSERT_NE(cell, nullptr);
        players->setRefreshAttire(cell);
        if (replaced) players->setRefreshAttire(&other);
        cell->getParent()->getParent()->removeFromParentAndCleanup(true);
        // The cell gives up the slot when it is destroyed. Clearing the pool drops references
        // still waiting there, so that this happens now and not at some later frame.
        engine::AutoreleasePool::getInstance()->clear();
        // A cell that goes must empty the slot if it still holds it, or the next confirmed
        // purchase would call a dead object. If another listener has taken over, it has to stay.
        EXPECT_EQ(players->getRefreshAttire(), replaced ? static_cast<RefreshAttire*>(&other) : nullptr);
    }
}

TEST_F(MallTest, TheDecorationCellLocksAboveThePlayersLevelAndBuysThroughThePurchaseBox) {
    UIMallZXItemLayer* cell = cellInView<UIMallZXItemLayer, UIMallZXItemLayerLoader>(UIMallZXItemLayer::kLayoutFile,
                                                                                     UIMallZXItemLayer::kClassName);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getGiveButton()->isEnabled());
    BuildConfig* wall = ConfigLogic::create()->getBuildConfigByCode("wa02");  // level 5, 850 coins
    // One below the wall's level 5, so the cell locks and shows the level needed; level 5 itself
    // unlocks it.
    Global::instance()->ownPlayer.res.level = 4;
    cell->setItem(wall);
    EXPECT_TRUE(cell->getLock()->isVisible());
    EXPECT_EQ(childText(cell->getLock(), 1), "5");
    EXPECT_EQ(childText(cell->getMoney(), 1), "850");
    EXPECT_FALSE(cell->getBuyButton()->isEnabled());
    Global::instance()->ownPlayer.res.level = 5;
    // The lock is worked out when the cell is filled, so a new player level shows only after
    // setItem is called again. That call also has to empty the old lock text.
    cell->setItem(wall);
    EXPECT_FALSE(cell->getLock()->isVisible());
    EXPECT_EQ(childText(cell->getLock(), 1), "");
    EXPECT_TRUE(cell->getBuyButton()->isEnabled());
    cell->onCCControlBuyClick(cell->getBuyButton(), kControlEventTouchUpInside);
    UIMallBuyLayer* box = only<UIMallBuyLayer>(running());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), 2);
    EXPECT_EQ(box->offeredTags(), std::vector<int>{1});
    // The give button is disabled in this cell, but its handler called directly still opens the
    // picker for kind 2. There the picker itself refuses to send a decoration.
    cell->onCCControlGiveClick(cell->getGiveButton(), kControlEventTouchUpInside);
    ASSERT_NE(only<UIMallSLLayer>(running()), nullptr);
    EXPECT_EQ(only<UIMallSLLayer>(running())->getKind(), 2);
}

}  // namespace
