// The older drinks window against the test game server: the grid by type, the info tip and the restock,
// extension and level-up tips sending their requests, the cells following the replies, and the grid held
// still while a tip is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkItemWin.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/DrinksWin.h"
#include "drinks/TipDrinkExtendWin.h"
#include "drinks/TipDrinkLevelUpWin.h"
#include "drinks/TipDrinkPurchaseWin.h"
#include "drinks/TipDrinkWin.h"
#include "drinks/UIDrinksLayer.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "social/WineNeedFromFriendWin.h"
#include "support/PlayerSession.h"

namespace {

class OlderDrinksWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
        PingLogic::create()->overUpdate();  // the heartbeat is stepped by hand
        // The club's own requests at entry are answered before any tip sends one.
        ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
        director()->step(0);
        keep({"ADD_DRINK_OK", "EXTEND_DRINK_OK", "LEVELUP_DRINK_OK", "SCROLL_ENABLE", "MsgCommand_DRINK_UP"});
    }

    // The window as the main menu opens it: the content of a new shared frame over the club.
    DrinksWin* openWindow() {
        m_frame = dynamic_cast<RootWin*>(Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer",
                                                           RootWinLoader::loader(), UIDrinksLayer::uiRoot()));
        if (!m_frame) return nullptr;
        auto* window = dynamic_cast<DrinksWin*>(
            Global::openSubUI("frm_Wine.ccbi", "WineLayer", DrinksWinLoader::loader(), nullptr));
        if (window) m_frame->addContent(window);
        return window;
    }
    // Extra drinks of a type, so that a tab holds more than two lines.
    static void addDrinks(int type, int count) {
        static int made = 0;
        for (int i = 0; i < count; ++i) {
            engine::RefPtr<Drink> drink = engine::adopt(new Drink());
            drink->code = "extra" + std::to_string(++made);
            drink->drinkCf.type = type;
            drink->open = true;
            DrinkLogic::create()->putDrink(drink.get(), drink->code);
        }
    }
    template <class T>
    T* tip() const {
        std::vector<T*> open = childrenOf<T>(m_frame.get());
        return open.empty() ? nullptr : open.back();
    }
    // "0"/"1" for each "SCROLL_ENABLE".
    std::vector<std::string> scrolls() const {
        std::vector<std::string> out;
        for (const KeptPost& post : keptNamed("SCROLL_ENABLE")) out.push_back(stringOf(post.object.get()));
        return out;
    }
    static void give(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    static std::string childText(const engine::Node* node, int tag) {
        auto* label = node ? dynamic_cast<engine::LabelTTF*>(node->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Opens the info tip of a drink's cell by tapping the cell.
    TipDrinkWin* openTip(DrinksWin* window, const std::string& code) {
        DrinkItemWin* cell = window->getDrinkItemWithCode(code);
        if (!cell) return nullptr;
        tapNode(cell);
        return tip<TipDrinkWin>();
    }

    engine::RefPtr<RootWin> m_frame;
};

}  // namespace

TEST_F(OlderDrinksWindowTest, GridListsTheDrinksOfEachTypeFourALine) {
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* grid = window->getScrollView();
    const float line = RetinaTools::RetinaScale(DrinksWin::kLineHeight);
    // Tab 1, the normal drinks: five never owned, so two lines, the fifth alone at the left of the lower.
    EXPECT_EQ(DrinksWin::drinkType, 0);
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    ASSERT_EQ(window->getCellsMade(), 5);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, static_cast<float>(static_cast<int>(2 * line)));
    DrinkItemWin* first = window->getDrinkItemWithCode("vodka");
    DrinkItemWin* fifth = window->getDrinkItemWithCode("sake");
    ASSERT_TRUE(first && fifth);
    EXPECT_EQ(fifth->getTag(), 4);
    EXPECT_FLOAT_EQ(fifth->getPositionX(), first->getPositionX());
    EXPECT_FLOAT_EQ(fifth->getPositionY(), 0);
    EXPECT_FLOAT_EQ(first->getPositionY(), line);
    EXPECT_FALSE(grid->isTouchEnabled());
    // Locks by the type of the next level's row: a recipe drink the player's level has reached, a VIP
    // drink, a normal one.
    EXPECT_TRUE(first->getLockShade()->isVisible());
    EXPECT_EQ(text(first->getLockLabel()), "配方解锁");
    EXPECT_EQ(text(window->getDrinkItemWithCode("champagne")->getLockLabel()), "VIP3解锁");
    EXPECT_EQ(text(fifth->getLockLabel()), "未解锁");

    // Tab 2, the rare drinks the club owns: prices, stock coloured by half the capacity.
    tapNode(window->getTab(2));
    EXPECT_EQ(DrinksWin::drinkType, 2);
    EXPECT_FALSE(window->getTab(2)->isEnabled());
    EXPECT_TRUE(window->getTab(1)->isEnabled());
    DrinkItemWin* beer = window->getDrinkItemWithCode("beer");
    ASSERT_NE(beer, nullptr);
    EXPECT_EQ(window->getDrinkItemWithCode("vodka"), nullptr);
    EXPECT_EQ(text(beer->getStockLabel()), " 40");
    EXPECT_EQ(text(beer->getStockMaxLabel()), "/ 250");
    EXPECT_EQ(beer->getStockLabel()->getColor(), engine::Color3B(255, 70, 0));
    EXPECT_EQ(text(beer->getSellPriceLabel()), "90");
    EXPECT_EQ(text(beer->getBuyCostLabel()), "60");
    EXPECT_FALSE(beer->getLockShade()->isVisible());
    // Whisky's extension ran at the load: counted down, its bar empty (no duration known).
    DrinkItemWin* whisky = window->getDrinkItemWithCode("whisky");
    EXPECT_EQ(DrinksWin::drinkExtendCount, 1);
    const int remaining = static_cast<int>(1700003000 - Global::instance()->serverTime);
    EXPECT_TRUE(whisky->getExtendInfo()->isVisible());
    EXPECT_TRUE(whisky->getLockShade()->isVisible());
    EXPECT_EQ(text(whisky->getLockLabel()), "扩容中 " + Global::timeFormat(remaining));
    EXPECT_FLOAT_EQ(whisky->getExtendBar()->getPercentage(), 0.0f);
    Global::instance()->serverTime += 2;
    step(1.0f);
    EXPECT_EQ(text(whisky->getLockLabel()), "扩容中 " + Global::timeFormat(remaining - 2));

    // Tab 3, the VIP drinks: none owned yet. Nine drinks of a tab scroll by touch, eight do not.
    tapNode(window->getTab(3));
    EXPECT_EQ(DrinksWin::drinkType, 1);
    EXPECT_EQ(window->getCellsMade(), 0);
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 0);
    addDrinks(1, 8);
    window->menuSelect(3);
    EXPECT_EQ(window->getCellsMade(), 8);
    EXPECT_FALSE(grid->isTouchEnabled());
    addDrinks(1, 1);
    window->menuSelect(3);
    EXPECT_EQ(window->getCellsMade(), 9);
    EXPECT_TRUE(grid->isTouchEnabled());
}

TEST_F(OlderDrinksWindowTest, RestockRoadRunsThroughTheTipsWhileTheGridStaysStill) {
    addDrinks(2, 6);  // nine rare drinks: the grid scrolls
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->menuSelect(2);
    engine::ScrollView* grid = window->getScrollView();
    ASSERT_TRUE(grid->isTouchEnabled());

    // The cell opens its info tip beside it and is marked chosen; the grid stops.
    TipDrinkWin* info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    DrinkItemWin* beer = window->getDrinkItemWithCode("beer");
    EXPECT_EQ(window->getSelectedCell(), beer);
    EXPECT_TRUE(beer->getChoiceMark()->isVisible());
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"0"}));
    EXPECT_FALSE(grid->isTouchEnabled());
    EXPECT_EQ(text(info->getStockLabel()), "40/250");
    EXPECT_EQ(text(info->getProfitLabel()), "30");
    EXPECT_TRUE(info->getPurchaseButton()->isEnabled());

    // Restock takes the tip's place; the grid stays still.
    tapNode(info->getPurchaseButton());
    TipDrinkPurchaseWin* purchase = tip<TipDrinkPurchaseWin>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(tip<TipDrinkWin>(), nullptr);
    EXPECT_EQ(purchase->getPosition(), info->getPosition());
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"0", "0"}));
    EXPECT_FALSE(grid->isTouchEnabled());
    EXPECT_EQ(text(purchase->getStockLabel()), "40 / 250");
    // Half way along the slider; then Max: the room left (210), the coins would pay for 803.
    purchase->setScrollBannerPercent(purchase->adjustPercent(0.5f));
    EXPECT_EQ(purchase->getAmount(), 105);
    EXPECT_EQ(text(purchase->getStockLabel()), "145 / 250");
    EXPECT_EQ(text(purchase->getCostLabel()), "6300");
    purchase->on_btn_Max(nullptr, 0);
    EXPECT_EQ(purchase->getAmount(), 210);
    EXPECT_FLOAT_EQ(purchase->getKnob()->getPositionX(),
                    purchase->getLine()->getPositionX() + purchase->getLine()->getContentSize().width);

    // Buying: the request, the tip gone, the grid free again, the cell following the reply.
    EXPECT_EQ(sentBy([&] { purchase->on_btn_Purchase(nullptr, 0); }), 1u);
    ASSERT_EQ(server.requestsNamed("buyDrink").size(), 1u);
    EXPECT_EQ(server.requestsNamed("buyDrink")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","num":"210","code":"beer"})"));
    EXPECT_EQ(tip<TipDrinkPurchaseWin>(), nullptr);
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"0", "0", "1"}));
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_EQ(text(beer->getStockLabel()), " 90");
    EXPECT_EQ(beer->getStockLabel()->getColor(), engine::Color3B(255, 70, 0));

    // A refused purchase closes the tip too and leaves the stock.
    server.script("buyDrink", R"({"ret":"108"})");
    info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    tapNode(info->getPurchaseButton());
    purchase = tip<TipDrinkPurchaseWin>();
    ASSERT_NE(purchase, nullptr);
    purchase->on_btn_Max(nullptr, 0);
    EXPECT_EQ(sentBy([&] { purchase->on_btn_Purchase(nullptr, 0); }), 1u);
    EXPECT_EQ(tip<TipDrinkPurchaseWin>(), nullptr);
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_EQ(DrinkLogic::create()->getDrinkByCode("beer")->num, 90);
    EXPECT_EQ(boxText(lastBox()), "饮品容量不足");
}

TEST_F(OlderDrinksWindowTest, TipsCloseOnATouchOutsideAndTheGridScrollsAgain) {
    addDrinks(2, 6);
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->menuSelect(2);
    engine::ScrollView* grid = window->getScrollView();
    // Every tip the info tip leads to, and the info tip itself.
    const std::vector<std::function<engine::ControlButton*(TipDrinkWin*)>> buttons = {
        [](TipDrinkWin*) { return nullptr; }, [](TipDrinkWin* t) { return t->getPurchaseButton(); },
        [](TipDrinkWin* t) { return t->getLevelUpButton(); }, [](TipDrinkWin* t) { return t->getExpandButton(); }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        kept.clear();
        TipDrinkWin* info = openTip(window, "beer");
        ASSERT_NE(info, nullptr);
        if (engine::ControlButton* button = buttons[i](info)) tapNode(button);
        auto* shown = dynamic_cast<DrinkTipWin*>(m_frame->getChildren().back());
        ASSERT_NE(shown, nullptr);
        // A touch inside the tip leaves it; one outside closes it without a request.
        const std::size_t before = server.requestCount();
        const engine::Point inside = shown->convertToWorldSpace(engine::Point(5, 5));
        engine::InputDriver::tap(inside.x, inside.y);
        EXPECT_FALSE(shown->isClosed());
        EXPECT_FALSE(grid->isTouchEnabled());
        // Beside the tip, over the grid's cells.
        const engine::Point outside = shown->convertToWorldSpace(
            engine::Point(shown->getContentSize().width + 30, shown->getContentSize().height / 2));
        engine::InputDriver::tap(outside.x, outside.y);
        EXPECT_TRUE(shown->isClosed());
        EXPECT_EQ(server.requestCount(), before);
        EXPECT_TRUE(grid->isTouchEnabled());
        EXPECT_EQ(scrolls().back(), "1");
        EXPECT_EQ(scrolls().size(), i == 0 ? 2u : 3u);
    }
    // The frame taken away under an open tip still gives the scrolling back.
    kept.clear();
    ASSERT_NE(openTip(window, "beer"), nullptr);
    engine::RefPtr<DrinksWin> held(window);
    m_frame->close();
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(OlderDrinksWindowTest, InfoTipOffersWhatTheDrinkAllows) {
    DrinkLogic* logic = DrinkLogic::create();
    Player& own = Global::instance()->ownPlayer;
    struct Case {
        const char* name;
        const char* code;
        std::function<void(Drink*)> setUp;
        bool expand, levelUp, purchase;
        const char* requirement;  // the label beside the level-up button, or null
    };
    const Case cases[] = {
        {"closed", "vodka", [](Drink*) {}, false, false, false, nullptr},
        {"extension running", "whisky", [](Drink*) {}, false, true, true, nullptr},
        {"top level", "beer", [](Drink* d) { d->level = 5; }, true, false, true, nullptr},
        {"VIP level short", "champagne",
         [](Drink* d) {
             d->open = true;
             d->level = 1;
         },
         true, false, true, "需求VIP等级：3"},
        {"player level short", "wine", [&own](Drink*) { own.res.level = 4; }, true, false, true, "需求等级：5"},
    };
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        own.res.level = 18;
        Drink* drink = logic->getDrinkByCode(c.code);
        ASSERT_NE(drink, nullptr);
        c.setUp(drink);
        auto* info = dynamic_cast<TipDrinkWin*>(Global::openSubUI(TipDrinkWin::kLayoutFile, TipDrinkWin::kClassName,
                                                                  TipDrinkWinLoader::loader(), m_frame.get()));
        ASSERT_NE(info, nullptr);
        info->setDrink(drink);
        EXPECT_EQ(info->getExpandButton()->isEnabled(), c.expand);
        EXPECT_EQ(info->getLevelUpButton()->isEnabled(), c.levelUp);
        EXPECT_EQ(info->getPurchaseButton()->isEnabled(), c.purchase);
        if (c.requirement) {
            ASSERT_NE(info->getRequirementLabel(), nullptr);
            EXPECT_EQ(text(info->getRequirementLabel()), c.requirement);
            EXPECT_EQ(info->getRequirementLabel()->getColor(), engine::Color3B(255, 81, 100));
        } else {
            EXPECT_EQ(info->getRequirementLabel(), nullptr);
        }
        info->close();
    }
}

TEST_F(OlderDrinksWindowTest, ExtensionTipStartsTheExtensionAndTheCellShowsIt) {
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->menuSelect(2);
    // Whisky's extension ends first: one runs at a time.
    Global::instance()->serverTime = 1700003000;
    EXPECT_EQ(sentBy([] { DrinkLogic::create()->checkTankageUp(); }), 1u);
    EXPECT_EQ(DrinksWin::drinkExtendCount, 0);

    // A drink that is not rare (wine made a plain one here): its next capacity level costs coins, 4000 of
    // them, whatever gold the row asks.
    DrinkLogic::create()->getDrinkByCode("wine")->drinkCf.type = 0;
    for (const int coins : {4000, 3999}) {
        SCOPED_TRACE(coins);
        Global::instance()->ownPlayer.res.coins = coins;
        TipDrinkWin* wineInfo = openTip(window, "wine");
        ASSERT_NE(wineInfo, nullptr);
        tapNode(wineInfo->getExpandButton());
        TipDrinkExtendWin* wineExtend = tip<TipDrinkExtendWin>();
        ASSERT_NE(wineExtend, nullptr);
        EXPECT_TRUE(wineExtend->getCoinsSign()->isVisible());
        EXPECT_FALSE(wineExtend->getCardSign()->isVisible());
        EXPECT_EQ(childText(wineExtend->getCoinsSign(), TipDrinkExtendWin::kLabelTag), "4000");
        EXPECT_EQ(wineExtend->getExpandButton()->isEnabled(), coins >= 4000);
        wineExtend->close();
    }
    Global::instance()->ownPlayer.res.coins = 48200;

    // Beer is rare: its next capacity level takes 6000 extension cards; 1800 s shortened for VIP 2 (0.9).
    TipDrinkWin* info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    tapNode(info->getExpandButton());
    TipDrinkExtendWin* extend = tip<TipDrinkExtendWin>();
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(text(extend->getStockLabel()), "40/250");
    EXPECT_EQ(text(extend->getNextStockLabel()), "40/400");
    EXPECT_EQ(text(extend->getTimeLabel()), "00:03:00");
    EXPECT_TRUE(extend->getVipSign()->isVisible());
    EXPECT_FALSE(extend->getCoinsSign()->isVisible());
    EXPECT_EQ(childText(extend->getCardSign(), TipDrinkExtendWin::kLabelTag), "6000");
    EXPECT_FALSE(extend->getExpandButton()->isEnabled());
    extend->close();

    give(DrinkLogic::kExtensionCard, 6000);
    info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    tapNode(info->getExpandButton());
    extend = tip<TipDrinkExtendWin>();
    ASSERT_NE(extend, nullptr);
    ASSERT_TRUE(extend->getExpandButton()->isEnabled());
    EXPECT_EQ(sentBy([&] { tapNode(extend->getExpandButton()); }), 1u);
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUp")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","code":"beer"})"));
    EXPECT_EQ(tip<TipDrinkExtendWin>(), nullptr);
    EXPECT_EQ(DrinksWin::drinkExtendCount, 1);
    // The cell counts down and fills its bar over the granted 1800 s.
    DrinkItemWin* beer = window->getDrinkItemWithCode("beer");
    Global::instance()->serverTime += 900;
    step(1.0f);
    EXPECT_TRUE(beer->getExtendInfo()->isVisible());
    EXPECT_EQ(text(beer->getLockLabel()), "扩容中 " + Global::timeFormat(900));
    EXPECT_NEAR(beer->getExtendBar()->getPercentage(), 50.0f, 0.01f);
    // The running extension keeps the info tip's extend button off.
    info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getExpandButton()->isEnabled());
}

TEST_F(OlderDrinksWindowTest, LevelUpTipPaysInMaterialsOrGoldAndAsksFriends) {
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    window->menuSelect(2);
    auto openLevelUp = [&]() -> TipDrinkLevelUpWin* {
        TipDrinkWin* info = openTip(window, "beer");
        if (!info) return nullptr;
        tapNode(info->getLevelUpButton());
        return tip<TipDrinkLevelUpWin>();
    };
    // Level 4 takes 8 malt and a recipe card, and 8 malt as the special material; 14 malt held, no card
    // (price 10). A recipe of two leaves the third slot hidden.
    TipDrinkLevelUpWin* levelUp = openLevelUp();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(childText(levelUp->getMaterialSlot(1), TipDrinkLevelUpWin::kCountTag), "（14 / 8）");
    EXPECT_EQ(childText(levelUp->getMaterialSlot(1), TipDrinkLevelUpWin::kNameTag), "[ 麦芽 ]");
    EXPECT_EQ(childText(levelUp->getMaterialSlot(2), TipDrinkLevelUpWin::kCountTag), "（0 / 1）");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(levelUp->getMaterialSlot(2)->getChildByTag(2))->getColor(),
              engine::Color3B(225, 50, 150));
    EXPECT_EQ(static_cast<engine::LabelTTF*>(levelUp->getMaterialSlot(1)->getChildByTag(2))->getColor(),
              engine::Color3B(0, 245, 0));
    EXPECT_FALSE(levelUp->getMaterialSlot(3)->isVisible());
    EXPECT_EQ(childText(levelUp->getMaterialSlot(4), TipDrinkLevelUpWin::kCountTag), "（14 / 8）");
    EXPECT_EQ(levelUp->getGoldPrice(), 10);
    EXPECT_EQ(text(levelUp->getCoinsLabel()), "6000");
    EXPECT_EQ(text(levelUp->getPricesLabel()), "90 >> 120");
    EXPECT_FALSE(levelUp->getMaterialsButton()->isEnabled());
    // The next level is rare: no gold option.
    EXPECT_FALSE(levelUp->getGoldButton()->isEnabled());

    // The empty slot asks for nothing; the card's slot puts the ask-friends window into the frame.
    levelUp->on_btn_GetHelp_3(nullptr, 0);
    EXPECT_FALSE(levelUp->isClosed());
    kept.clear();
    levelUp->on_btn_GetHelp_2(nullptr, 0);
    EXPECT_TRUE(levelUp->isClosed());
    auto* ask = dynamic_cast<WineNeedFromFriendWin*>(m_frame->getContent());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(text(ask->getNameLabel()), "调酒配方");
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"1"}));
    m_frame->back();
    ASSERT_EQ(m_frame->getContent(), window);

    // With every material held and the coins, the materials button levels up.
    give("item25", 1);
    levelUp = openLevelUp();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getGoldPrice(), 0);
    ASSERT_TRUE(levelUp->getMaterialsButton()->isEnabled());
    server.script("drinkLevelUp", R"({"ret":"0","p":"801"})");
    EXPECT_EQ(sentBy([&] { tapNode(levelUp->getMaterialsButton()); }), 1u);
    EXPECT_EQ(server.requestsNamed("drinkLevelUp")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","code":"beer"})"));
    EXPECT_EQ(tip<TipDrinkLevelUpWin>(), nullptr);
    DrinkItemWin* beer = window->getDrinkItemWithCode("beer");
    EXPECT_EQ(text(beer->getSellPriceLabel()), "120");

    // Level 5 takes 10 malt, a card and 10 malt: all of it missing now, 6010 gold. The gold button asks
    // first and closes at once; the box's OK sends the level-up.
    levelUp = openLevelUp();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getGoldPrice(), 10 * 300 + 10 + 10 * 300);
    levelUp->on_btn_CoinsLevelup(nullptr, 0);
    EXPECT_TRUE(levelUp->isClosed());
    EXPECT_EQ(boxText(lastBox()), "是否花费 6010金币 升级酒水 啤酒");
    server.script("drinkLevelUp", R"({"ret":"0","p":"801"})");
    EXPECT_EQ(sentBy([&] { lastBox()->on_ok_click(nullptr, 0); }), 1u);
    ASSERT_EQ(keptNamed("MsgCommand_DRINK_UP").size(), 1u);
    auto* asked = dynamic_cast<engine::Dictionary*>(keptNamed("MsgCommand_DRINK_UP")[0].object.get());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->valueForKey("id")->getString(), "801");
    EXPECT_EQ(asked->valueForKey("code")->getString(), "beer");
    EXPECT_EQ(server.requestsNamed("drinkLevelUp").size(), 2u);
    EXPECT_EQ(text(beer->getSellPriceLabel()), "150");
}

TEST_F(OlderDrinksWindowTest, TaskPointsAtADrinkOnItsTab) {
    DrinksWin* window = openWindow();
    ASSERT_NE(window, nullptr);
    // A code without a drink row points at nothing and leaves the grid.
    window->pointToDrink("nosuchdrink", 1);
    EXPECT_EQ(DrinksWin::drinkType, 0);
    EXPECT_EQ(window->getPointedIndex(), -1);
    EXPECT_FALSE(window->isScrollPending());
    // Beer is rare: tab 2, the arrow on its cell, the scroll done on the next build tick.
    window->pointToDrink("beer", 1);
    EXPECT_EQ(DrinksWin::drinkType, 2);
    EXPECT_EQ(window->getPointedIndex(), 0);
    DrinkItemWin* beer = window->getDrinkItemWithCode("beer");
    ASSERT_NE(beer, nullptr);
    ASSERT_NE(beer->getChildByTag(DrinkItemWin::kArrowTag), nullptr);
    EXPECT_EQ(beer->getTaskType(), 1);
    EXPECT_TRUE(window->isScrollPending());
    step(DrinksWin::kBuildInterval);
    EXPECT_FALSE(window->isScrollPending());
    // The arrow moves to the tip, and from the tip to the restock tip.
    TipDrinkWin* info = openTip(window, "beer");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(beer->getChildByTag(DrinkItemWin::kArrowTag), nullptr);
    ASSERT_NE(info->getChildByTag(DrinkItemWin::kArrowTag), nullptr);
    EXPECT_EQ(info->getTaskType(), 1);
    tapNode(info->getPurchaseButton());
    TipDrinkPurchaseWin* purchase = tip<TipDrinkPurchaseWin>();
    ASSERT_NE(purchase, nullptr);
    ASSERT_NE(purchase->getChildByTag(DrinkItemWin::kArrowTag), nullptr);
    EXPECT_FLOAT_EQ(purchase->getChildByTag(DrinkItemWin::kArrowTag)->getScale(), 0.5f);

    // The card button offers to buy the card it lacks.
    keep({"MsgCommand_NO_ITEM"});
    purchase->close();
    tapNode(window->getAutoCardButton());
    EXPECT_EQ(boxText(lastBox()), "调酒配方数量不足,是否立即购买？");
}

TEST_F(OlderDrinksWindowTest, RestockTipNeverDividesByAnEmptyRoomOrPrice) {
    DrinkLogic* logic = DrinkLogic::create();
    Drink* beer = logic->getDrinkByCode("beer");
    ASSERT_NE(beer, nullptr);
    struct Case {
        const char* name;
        int stock, capacity, price, coins;
        int maxAmount;
    };
    const Case cases[] = {
        {"full", 250, 250, 60, 48200, 0},    {"over full", 300, 250, 60, 48200, 0},
        {"empty purse", 40, 250, 60, 59, 0}, {"coins for four", 0, 10, 60, 240, 4},
        {"free", 40, 250, 0, 0, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beer->num = c.stock;
        beer->capacity = c.capacity;
        beer->drinkCf.buyPrice = c.price;
        Global::instance()->ownPlayer.res.coins = c.coins;
        auto* purchase = dynamic_cast<TipDrinkPurchaseWin*>(
            Global::openSubUI(TipDrinkPurchaseWin::kLayoutFile, TipDrinkPurchaseWin::kClassName,
                              TipDrinkPurchaseWinLoader::loader(), UIDrinksLayer::uiRoot()));
        ASSERT_NE(purchase, nullptr);
        purchase->setDrink(beer);
        EXPECT_GE(purchase->getRoom(), 0);
        purchase->setScrollBannerPercent(purchase->adjustPercent(1));
        EXPECT_EQ(purchase->getAmount(), c.maxAmount);
        EXPECT_GE(purchase->getFraction(), 0.0f);
        EXPECT_LE(purchase->getFraction(), 1.0f);
        if (c.maxAmount == 0) {
            EXPECT_FLOAT_EQ(purchase->getKnob()->getPositionX(), purchase->getLine()->getPositionX());
            sentBy([&] { purchase->on_btn_Purchase(nullptr, 0); });
            EXPECT_TRUE(server.requestsNamed("buyDrink").empty());
        } else {
            purchase->close();
        }
    }
}

TEST_F(OlderDrinksWindowTest, RecipeIsReadNoFurtherThanItsThirdMaterial) {
    engine::RefPtr<Drink> drink = engine::adopt(new Drink());
    ItemObj* special = ItemObj::createForCode("item21", -1);
    drink->specItem = special;
    auto* items = engine::Array::create();
    std::vector<ItemObj*> recipe;
    for (const char* code : {"item21", "item22", "item23", "item24"}) {
        recipe.push_back(ItemObj::createForCode(code, -1));
        items->addObject(recipe.back());
    }
    drink->nextLevelConfig.items = items;
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 0), recipe[0]);
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 2), recipe[2]);
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 3), special);
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 4), special);
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), -1), nullptr);
    // A recipe of one: the next two slots are empty, not read past the list.
    auto* one = engine::Array::create();
    one->addObject(recipe[0]);
    drink->nextLevelConfig.items = one;
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 1), nullptr);
    EXPECT_EQ(DrinkRules::recipeMaterial(drink.get(), 2), nullptr);
    // Gold for missing pieces: two at 30 and one at 50 make 110; more held than needed costs nothing.
    ItemObj* a = ItemObj::createForCode("a", -1);
    a->num = 5;
    a->config.price = 30;
    ItemObj* b = ItemObj::createForCode("b", -1);
    b->num = 1;
    b->config.price = 50;
    EXPECT_EQ(DrinkRules::addGold(DrinkRules::addGold(0, DrinkRules::missingGold(a, 3)), DrinkRules::missingGold(b, 0)),
              110);
    EXPECT_EQ(DrinkRules::missingGold(a, 9), 0);
    a->config.price = 2000000000;
    EXPECT_EQ(DrinkRules::addGold(5, DrinkRules::missingGold(a, 0)), 2147483647);
}
