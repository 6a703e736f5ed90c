// The newer drinks window against the test game server: the restock road from the row's button to the
// updated row, the tabs and rows, the extension and level-up through the rows, the task hand, the
// auto-restock card and the list's scrolling around every dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "club/ViewMain.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinkItemBar.h"
#include "drinks/UIDrinksLayer.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "drinks/UILevelUpDrinkLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "guide/Task.h"
#include "login/LoadingWaitWin.h"
#include "platform/PlatformChannel.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/UIMallSLLayer.h"
#include "support/LogCapture.h"
#include "support/PlayerSession.h"

namespace {

constexpr int kRareTab = 2;

class DrinksWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The loading scene leads on to the own club, where the window is opened.
        for (int i = 0; i < 400 && !dynamic_cast<GameScene*>(director()->getRunningScene()); ++i) step(0.05f);
        ASSERT_NE(dynamic_cast<GameScene*>(director()->getRunningScene()), nullptr);
        ASSERT_EQ(UIDrinksLayer::uiRoot(), director()->getRunningScene());
        // The heartbeat is stepped by hand.
        PingLogic::create()->overUpdate();
        keep({"ADD_DRINK_OK", "EXTEND_DRINK_OK", "UPDATE_DRINK_EXTEND", "LEVELUP_DRINK_OK", "PAUSE_UPDATE"});
        platform::clearSentMessages();
        // The level star, so that a lit star can be told from a dark one.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("img_Hint_Arrow.png", engine::Rect(0, 0, 40, 48)), UIDrinkItemBar::kStarFrame);
    }

    // Reads the window as its opener does and lets it build every row of the tab.
    UIDrinksLayer* openWindow(int type) {
        UIDrinksLayer::drinkType = type;
        auto* window = dynamic_cast<UIDrinksLayer*>(Global::openSubUI(
            "jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), UIDrinksLayer::uiRoot()));
        if (window) buildRows(window);
        return window;
    }
    static void buildRows(UIDrinksLayer* window) {
        const int wanted = static_cast<int>(DrinkLogic::create()->getDrinksByType(UIDrinksLayer::drinkType)->count());
        for (int i = 0; i < 20 && window->getRowsBuilt() < wanted; ++i) step(UIDrinksLayer::kBuildInterval);
    }
    // The rows from the top of the list down.
    static std::vector<std::string> rowCodes(const UIDrinksLayer* window) {
        std::vector<std::pair<float, std::string>> rows;
        for (auto* row : childrenOf<UIDrinkItemBar>(window->getContainer()))
            rows.emplace_back(-row->getPositionY(), row->getDrinkCode());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> codes;
        for (const auto& r : rows) codes.push_back(r.second);
        return codes;
    }
    // "off" for each "PAUSE_UPDATE" without object, "on" for one with a marker.
    std::vector<std::string> pauses() const {
        std::vector<std::string> out;
        for (const KeptPost& post : keptNamed("PAUSE_UPDATE")) out.push_back(post.object ? "on" : "off");
        return out;
    }
    std::vector<std::string> drinkPosts(const char* name) const {
        std::vector<std::string> out;
        for (const KeptPost& post : keptNamed(name)) out.push_back(stringOf(post.object.get()));
        return out;
    }
    template <class T>
    T* dialog() const {
        std::vector<T*> open = childrenOf<T>(UIDrinksLayer::uiRoot());
        return open.empty() ? nullptr : open.back();
    }
    static std::string amountOf(const UIDrinkItemBar* row) {
        return row && row->getAmountLabel() ? row->getAmountLabel()->getString() : "<no row>";
    }
    static bool starLit(const UIDrinkItemBar* row, int star) {
        auto* sprite = dynamic_cast<engine::Sprite*>(row->getLevelStar()->getChildByTag(star));
        return sprite && sprite->isFrameDisplayed(
                             engine::SpriteFrameCache::getInstance()->spriteFrameByName(UIDrinkItemBar::kStarFrame));
    }
    static void give(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    static void endWhiskysExtension(DrinksWindowTest* test) {
        Global::instance()->serverTime = 1700003000;
        EXPECT_EQ(test->sentBy([] { DrinkLogic::create()->checkTankageUp(); }), 1u);
    }
};

}  // namespace

TEST_F(DrinksWindowTest, RestockRoadRunsFromTheRowsButtonToTheUpdatedRow) {
    Global* hub = Global::instance();
    // The club's main screen.
    ViewMain* screen = hub->viewMain;
    ASSERT_NE(screen, nullptr);
    screen->shownDrinkTime = -1;
    // A running daily task that counts restocks of beer, one short of its goal.
    auto* daily = static_cast<Task*>(TaskLogic::create()->getDailyTasks()->objectAtIndex(0));
    daily->type = 1;
    daily->goalcode = "beer";
    ASSERT_FALSE(daily->completed);

    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    ASSERT_NE(beer, nullptr);
    EXPECT_EQ(amountOf(beer), "40/250");

    // The row's restock button: scrolling off, then the dialog bound to the row.
    tapNode(beer->getBuyButton());
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off"}));
    EXPECT_FALSE(window->getScrollView()->isTouchEnabled());
    UIAddDrinkLayer* restock = hub->addDrinkLayer;
    ASSERT_NE(restock, nullptr);
    EXPECT_EQ(restock->getRow(), beer);

    // Max: the room left (210), the coins would pay for 803.
    tapNode(restock->getMaxButton());
    EXPECT_EQ(restock->getAmount(), 210);

    // OK: scrolling on, the wait window, the request.
    const std::size_t before = server.requestCount();
    tapNode(restock->getOkButton());
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off", "on"}));
    EXPECT_TRUE(window->getScrollView()->isTouchEnabled());
    EXPECT_EQ(restock->getParent(), nullptr);
    ASSERT_TRUE(hub->waitWindow);
    EXPECT_EQ(hub->waitWindow->getParent(), director()->getRunningScene());
    ASSERT_TRUE(settle(before + 1));
    director()->step(0);
    ASSERT_EQ(server.requestsNamed("buyDrink").size(), 1u);
    EXPECT_EQ(server.requestsNamed("buyDrink")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","num":"210","code":"beer"})"));

    // The reply: the server's stock, the notice with the code, the income and the main screen's figures,
    // the reminder and the task.
    EXPECT_FALSE(hub->waitWindow);
    EXPECT_EQ(hub->addDrinkLayer, nullptr);
    EXPECT_EQ(DrinkLogic::create()->getDrinkByCode("beer")->num, 90);
    EXPECT_EQ(drinkPosts("ADD_DRINK_OK"), (std::vector<std::string>{"beer"}));
    EXPECT_EQ(hub->ownPlayer.drinkTime, 90 * 60);
    EXPECT_EQ(screen->shownDrinkTime, 90 * 60);
    EXPECT_EQ(screen->shownDrinkIncome, hub->ownPlayer.drinkIncome);
    EXPECT_GT(hub->ownPlayer.drinkIncome, 0);
    ASSERT_EQ(platform::sentMessages().size(), 1u);
    EXPECT_EQ(platform::sentMessages()[0].name, "drinkTime");
    EXPECT_EQ(platform::sentMessages()[0].text, std::to_string(DrinkLogic::reminderSeconds(90 * 60, hub->serverTime)));
    EXPECT_TRUE(daily->completed);
    // The row of that code shows it.
    EXPECT_EQ(amountOf(beer), "90/250");
    EXPECT_FLOAT_EQ(beer->getStockBar()->getPercentage(), 36.0f);
}

TEST_F(DrinksWindowTest, TabsBuildTheirRowsFourATickFromTheTop) {
    // The normal tab holds the five drinks without a rare or VIP row of their own level.
    UIDrinksLayer::drinkType = 0;
    auto* window = dynamic_cast<UIDrinksLayer*>(
        Global::openSubUI("jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), UIDrinksLayer::uiRoot()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Global::instance()->drinksLayer, window);
    EXPECT_EQ(window->getTag(), UIDrinksLayer::kTag);
    // The first rows come on a later tick, after the opener set its task fields.
    EXPECT_EQ(window->getRowsBuilt(), 0);
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    EXPECT_TRUE(window->getTab(2)->isEnabled());
    EXPECT_TRUE(window->getTab(3)->isEnabled());
    step(UIDrinksLayer::kBuildInterval);
    EXPECT_EQ(window->getRowsBuilt(), 4);
    step(UIDrinksLayer::kBuildInterval);
    EXPECT_EQ(window->getRowsBuilt(), 5);
    EXPECT_EQ(rowCodes(window), (std::vector<std::string>{"vodka", "cocktail", "champagne", "rum", "sake"}));
    // Four rows fill the view; the list shows its top.
    engine::ScrollView* list = window->getScrollView();
    const float h = list->getViewSize().height / UIDrinksLayer::kRowsPerView;
    EXPECT_FLOAT_EQ(list->getContentSize().height, 5 * h);
    EXPECT_FLOAT_EQ(window->getDrinkItemWithCode("vodka")->getPositionY(), 4 * h);
    EXPECT_FLOAT_EQ(window->getDrinkItemWithCode("sake")->getPositionY(), 0);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->getViewSize().height - 5 * h);

    // A tab switch while rows are still being built starts the new tab from row 0.
    window->menuSelect(1);
    step(UIDrinksLayer::kBuildInterval);
    ASSERT_EQ(window->getRowsBuilt(), 4);
    tapNode(window->getTab(3));
    EXPECT_EQ(UIDrinksLayer::drinkType, 2);
    step(UIDrinksLayer::kBuildInterval, 3);
    EXPECT_EQ(rowCodes(window), (std::vector<std::string>{"beer", "wine", "whisky"}));
    // A tab without drinks builds nothing.
    tapNode(window->getTab(2));
    step(UIDrinksLayer::kBuildInterval, 2);
    EXPECT_TRUE(rowCodes(window).empty());
    EXPECT_FLOAT_EQ(list->getContentSize().height, 0);

    // Closing takes the window off the hub; the next one opens on the tab shown last.
    window->menuSelect(3);
    tapNode(window->getCloseButton());
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Global::instance()->drinksLayer, nullptr);
    UIDrinksLayer* again = dynamic_cast<UIDrinksLayer*>(
        Global::openSubUI("jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), UIDrinksLayer::uiRoot()));
    ASSERT_NE(again, nullptr);
    buildRows(again);
    EXPECT_EQ(rowCodes(again), (std::vector<std::string>{"beer", "wine", "whisky"}));
    EXPECT_FALSE(again->getTab(3)->isEnabled());
}

TEST_F(DrinksWindowTest, RowsShowStockStarsLocksAndTheRunningExtension) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    ASSERT_NE(beer, nullptr);
    EXPECT_TRUE(starLit(beer, 3));
    EXPECT_FALSE(starLit(beer, 4));
    EXPECT_FLOAT_EQ(beer->getStockBar()->getPercentage(), 16.0f);
    EXPECT_FALSE(beer->getLock()->isVisible());
    EXPECT_TRUE(beer->getBuyButton()->isEnabled());
    EXPECT_TRUE(beer->getLevelUpButton()->isEnabled());
    EXPECT_FALSE(beer->getIconButton()->isEnabled());
    // Whisky's extension runs: its countdown, and no row may start another.
    UIDrinkItemBar* whisky = window->getDrinkItemWithCode("whisky");
    EXPECT_TRUE(whisky->getExtendNoButton()->isVisible());
    const int remaining = 1700003000 - Global::instance()->serverTime;
    ASSERT_GT(remaining, 2);
    EXPECT_EQ(whisky->getExtendTimeLabel()->getString(), Global::timeFormat(remaining));
    Global::instance()->serverTime += 2;
    step(1.0f);
    EXPECT_EQ(whisky->getExtendTimeLabel()->getString(), Global::timeFormat(remaining - 2));
    EXPECT_EQ(UIDrinksLayer::extensionCount(), 1);
    for (const char* code : {"beer", "wine", "whisky"})
        EXPECT_FALSE(window->getDrinkItemWithCode(code)->getExtendButton()->isEnabled()) << code;
    // A drink not owned yet: locked, nothing to press.
    window->menuSelect(1);
    buildRows(window);
    UIDrinkItemBar* vodka = window->getDrinkItemWithCode("vodka");
    ASSERT_NE(vodka, nullptr);
    EXPECT_TRUE(vodka->getLock()->isVisible());
    EXPECT_FALSE(vodka->getVipLockLabel()->isVisible());
    for (auto* button : {vodka->getBuyButton(), vodka->getExtendButton(), vodka->getLevelUpButton()})
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(DrinksWindowTest, ExtensionEndsAndStartsThroughTheRows) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    endWhiskysExtension(this);
    EXPECT_EQ(drinkPosts("UPDATE_DRINK_EXTEND"), (std::vector<std::string>{"whisky"}));
    EXPECT_EQ(UIDrinksLayer::extensionCount(), 0);
    EXPECT_EQ(amountOf(window->getDrinkItemWithCode("whisky")), "6/500");
    for (const char* code : {"beer", "wine", "whisky"})
        EXPECT_TRUE(window->getDrinkItemWithCode(code)->getExtendButton()->isEnabled()) << code;
    // A second end report leaves the count at 0.
    engine::NotificationCenter::getInstance()->postNotification("UPDATE_DRINK_EXTEND", engine::String::create("beer"));
    EXPECT_EQ(UIDrinksLayer::extensionCount(), 0);

    // Beer is a rare drink: without its 6000 extension cards the dialog cannot be confirmed; cancelling
    // gives the row its button back.
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    tapNode(beer->getExtendButton());
    EXPECT_FALSE(beer->getExtendButton()->isEnabled());
    auto* extend = dialog<UIExtendDrinkLayer>();
    ASSERT_NE(extend, nullptr);
    EXPECT_EQ(extend->getTag(), UIExtendDrinkLayer::kTag);
    EXPECT_FALSE(extend->getOkButton()->isEnabled());
    extend->onControlCancelClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(beer->getExtendButton()->isEnabled());
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off", "on"}));

    give(DrinkLogic::kExtensionCard, 6000);
    tapNode(beer->getExtendButton());
    extend = dialog<UIExtendDrinkLayer>();
    ASSERT_NE(extend, nullptr);
    ASSERT_TRUE(extend->getOkButton()->isEnabled());
    EXPECT_EQ(sentBy([&] { tapNode(extend->getOkButton()); }), 1u);
    EXPECT_EQ(server.requestsNamed("tankAgeLevelUp")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","code":"beer"})"));
    EXPECT_EQ(drinkPosts("EXTEND_DRINK_OK"), (std::vector<std::string>{"beer"}));
    EXPECT_TRUE(beer->getExtendNoButton()->isVisible());
    EXPECT_EQ(UIDrinksLayer::extensionCount(), 1);
    for (const char* code : {"beer", "wine", "whisky"})
        EXPECT_FALSE(window->getDrinkItemWithCode(code)->getExtendButton()->isEnabled()) << code;
    EXPECT_TRUE(window->getScrollView()->isTouchEnabled());
}

TEST_F(DrinksWindowTest, LevelUpReadsTheRecipeOnlyAsFarAsItGoes) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    tapNode(beer->getLevelUpButton());
    auto* levelUp = dialog<UILevelUpDrinkLayer>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getTag(), UILevelUpDrinkLayer::kTag);
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off"}));
    // Level 4 takes 8 malt and one recipe card, and 8 malt as the special material: a recipe of two,
    // so its third slot stays empty. The player holds 14 malt and no card (price 10).
    auto count = [&](int slot) {
        return static_cast<engine::LabelTTF*>(levelUp->getMaterialSlot(slot)->getChildByTag(1))->getString();
    };
    EXPECT_EQ(count(1), "14/8");
    EXPECT_EQ(count(2), "0/1");
    EXPECT_EQ(count(4), "14/8");
    EXPECT_FALSE(levelUp->getMaterialSlot(3)->isVisible());
    EXPECT_FALSE(static_cast<engine::ControlButton*>(levelUp->getMaterialSlot(3)->getChildByTag(4))->isEnabled());
    EXPECT_EQ(levelUp->getMaterial(2), nullptr);
    EXPECT_EQ(levelUp->getCashPrice(), 10);
    EXPECT_FALSE(levelUp->getOkButton()->isEnabled());
    // A rare drink's level-up is not paid in gold.
    EXPECT_FALSE(levelUp->getCashButton()->isEnabled());
    EXPECT_FALSE(levelUp->getCashIcon()->isVisible());

    // Asking a friend for the card opens the picker for it; the empty slot asks for nothing.
    levelUp->onAskForButton3Clicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(dialog<UIMallSLLayer>(), nullptr);
    levelUp->onAskForButton2Clicked(nullptr, engine::kControlEventTouchUpInside);
    UIMallSLLayer* picker = dialog<UIMallSLLayer>();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->getItem(), nullptr);
    EXPECT_EQ(picker->getItem()->code, "item25");
    EXPECT_EQ(picker->getKind(), 1);
    EXPECT_EQ(picker->getMode(), 1);
    picker->removeFromParentAndCleanup(true);
    levelUp->onControlCancelClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off", "on"}));

    give("item25", 1);
    tapNode(beer->getLevelUpButton());
    levelUp = dialog<UILevelUpDrinkLayer>();
    ASSERT_NE(levelUp, nullptr);
    ASSERT_TRUE(levelUp->getOkButton()->isEnabled());
    EXPECT_EQ(sentBy([&] { tapNode(levelUp->getOkButton()); }), 1u);
    EXPECT_EQ(server.requestsNamed("drinkLevelUp")[0].params(),
              nlohmann::ordered_json::parse(R"({"drinkID":"801","code":"beer"})"));
    EXPECT_EQ(drinkPosts("LEVELUP_DRINK_OK"), (std::vector<std::string>{"beer"}));
    EXPECT_TRUE(starLit(beer, 4));
    EXPECT_TRUE(window->getScrollView()->isTouchEnabled());
}

TEST_F(DrinksWindowTest, TaskHandPointsAtTheTaskDrinksButton) {
    struct Case {
        const char* code;
        int type;
        int handRow;
        const char* button;  // the row's button the hand stands on
    };
    const Case cases[] = {{"wine", 1, 1, "buy"}, {"whisky", 2, 2, "extend"}, {"beer", 3, 0, "levelUp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UIDrinksLayer::drinkType = kRareTab;
        auto* window = dynamic_cast<UIDrinksLayer*>(Global::openSubUI(
            "jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), UIDrinksLayer::uiRoot()));
        ASSERT_NE(window, nullptr);
        window->taskMode = true;
        window->taskType = c.type;
        window->taskDrinkCode = c.code;
        buildRows(window);
        UIDrinkItemBar* row = window->getDrinkItemWithCode(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->isHandShown());
        engine::Node* hand = row->getChildByTag(UIDrinkItemBar::kHandTag);
        ASSERT_NE(hand, nullptr);
        engine::ControlButton* target = std::string(c.button) == "buy"      ? row->getBuyButton()
                                        : std::string(c.button) == "extend" ? row->getExtendButton()
                                                                            : row->getLevelUpButton();
        EXPECT_EQ(hand->getPosition(), target->getPosition());
        EXPECT_EQ(window->getHandRow(), c.handRow);
        engine::ScrollView* list = window->getScrollView();
        const float h = list->getViewSize().height / UIDrinksLayer::kRowsPerView;
        // The hand's row is scrolled to; the first drink is shown from the top of the list.
        const float expected =
            c.handRow != 0 ? list->getViewSize().height - (3 - c.handRow + 1) * h : list->getViewSize().height - 3 * h;
        EXPECT_FLOAT_EQ(list->getContentOffset().y, expected);
        int hands = 0;
        for (auto* other : childrenOf<UIDrinkItemBar>(window->getContainer()))
            hands += other->getChildByTag(UIDrinkItemBar::kHandTag) != nullptr;
        EXPECT_EQ(hands, 1);
        window->removeFromParentAndCleanup(true);
    }

    // Pressing the button takes the hand away; the task's tab brings it back; another tab shows none.
    UIDrinksLayer::drinkType = kRareTab;
    auto* window = dynamic_cast<UIDrinksLayer*>(
        Global::openSubUI("jiushuiui.ccbi", "UIDrinksLayer", UIDrinksLayerLoader::loader(), UIDrinksLayer::uiRoot()));
    window->taskMode = true;
    window->taskType = 1;
    window->taskDrinkCode = "beer";
    buildRows(window);
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    beer->onControlBuyClicked(nullptr, engine::kControlEventTouchUpInside);  // not a button of the list
    EXPECT_EQ(dialog<UIAddDrinkLayer>(), nullptr);
    EXPECT_FALSE(beer->isHandShown());
    EXPECT_EQ(beer->getChildByTag(UIDrinkItemBar::kHandTag), nullptr);
    window->menuSelect(1);
    buildRows(window);
    EXPECT_EQ(window->getHandRow(), 0);
    for (auto* other : childrenOf<UIDrinkItemBar>(window->getContainer())) EXPECT_FALSE(other->isHandShown());
    window->menuSelect(3);
    buildRows(window);
    EXPECT_TRUE(window->getDrinkItemWithCode("beer")->isHandShown());
}

TEST_F(DrinksWindowTest, ButtonsScrolledMostlyOutOfTheListDoNothing) {
    UIDrinksLayer* window = openWindow(0);
    ASSERT_NE(window, nullptr);
    // Sake, the fifth row, lies below the view while the top of the list shows.
    UIDrinkItemBar* sake = window->getDrinkItemWithCode("sake");
    sake->onControlLevUpClicked(sake->getLevelUpButton(), engine::kControlEventTouchUpInside);
    EXPECT_EQ(dialog<UILevelUpDrinkLayer>(), nullptr);
    EXPECT_TRUE(window->getScrollView()->isTouchEnabled());
    UIDrinkItemBar* vodka = window->getDrinkItemWithCode("vodka");
    vodka->onControlLevUpClicked(vodka->getLevelUpButton(), engine::kControlEventTouchUpInside);
    ASSERT_NE(dialog<UILevelUpDrinkLayer>(), nullptr);
    EXPECT_EQ(dialog<UILevelUpDrinkLayer>()->getRow(), vodka);
}

TEST_F(DrinksWindowTest, AutoRestockCardIsUsedWhenHeldAndOfferedWhenNot) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    keep({"MsgCommand_NO_ITEM", "MsgCommand_USE_ITEM25"});
    tapNode(window->getQuickAddButton());
    EXPECT_EQ(boxText(lastBox()), "调酒配方数量不足,是否立即购买？");
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(keptNamed("MsgCommand_NO_ITEM").size(), 1u);
    EXPECT_EQ(stringOf(keptNamed("MsgCommand_NO_ITEM")[0].object.get()), "item25");
    // The shared command offers the card in the count box, which holds every touch until it closes.
    UIMallDjBuyLayer* offer = dialog<UIMallDjBuyLayer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getItem()->code, "item25");
    offer->onCancelClicked(nullptr, engine::kControlEventTouchUpInside);

    give(UIDrinksLayer::kAutoRestockCard, 1);
    tapNode(window->getQuickAddButton());
    EXPECT_EQ(boxText(lastBox()), UIDrinksLayer::kUseCardText);
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(keptNamed("MsgCommand_USE_ITEM25").size(), 1u);
}

TEST_F(DrinksWindowTest, EveryWayARestockDialogClosesGivesTheScrollingBack) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    engine::ScrollView* list = window->getScrollView();
    UIDrinkItemBar* beer = window->getDrinkItemWithCode("beer");
    struct Case {
        const char* name;
        const char* reply;  // scripted "buyDrink" reply, or null for no purchase
        std::function<void(UIAddDrinkLayer*)> close;
        std::size_t requests;
        int stock;  // beer's after it
    };
    const Case cases[] = {
        {"cancel", nullptr, [](UIAddDrinkLayer* d) { d->onControlCancelClicked(nullptr, 0); }, 0, 40},
        {"nothing chosen", nullptr, [](UIAddDrinkLayer* d) { d->onControlOkClicked(nullptr, 0); }, 0, 40},
        {"taken away", nullptr, [](UIAddDrinkLayer* d) { d->removeFromParentAndCleanup(true); }, 0, 40},
        {"refused", R"({"ret":"108"})",
         [](UIAddDrinkLayer* d) {
             d->setMaxShow();
             d->onControlOkClicked(nullptr, 0);
         },
         1, 40},
        {"failed", R"({"ret":"7"})",
         [](UIAddDrinkLayer* d) {
             d->updateShow(d->getTrack()->getContentSize().width / 2);
             d->onControlOkClicked(nullptr, 0);
         },
         1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kept.clear();
        if (c.reply) server.script("buyDrink", c.reply);
        tapNode(beer->getBuyButton());
        ASSERT_FALSE(list->isTouchEnabled());
        UIAddDrinkLayer* restock = Global::instance()->addDrinkLayer;
        ASSERT_NE(restock, nullptr);
        EXPECT_EQ(sentBy([&] { c.close(restock); }), c.requests);
        EXPECT_TRUE(list->isTouchEnabled());
        EXPECT_EQ(pauses(), (std::vector<std::string>{"off", "on"}));
        EXPECT_EQ(Global::instance()->addDrinkLayer, nullptr);
        EXPECT_EQ(DrinkLogic::create()->getDrinkByCode("beer")->num, c.stock);
        EXPECT_EQ(amountOf(beer), "40/250");
        if (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    }

    // A dialog that cannot be read gives the scrolling back at once.
    testsupport::LogCapture quiet;
    kept.clear();
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "jinhuo.ccbi", "not a layout"));
    tapNode(beer->getBuyButton());
    EXPECT_EQ(Global::instance()->addDrinkLayer, nullptr);
    EXPECT_TRUE(list->isTouchEnabled());
    EXPECT_EQ(pauses(), (std::vector<std::string>{"off", "on"}));
}

TEST_F(DrinksWindowTest, RowKeepsItsDrinkThroughANewDrinkList) {
    UIDrinksLayer* window = openWindow(kRareTab);
    ASSERT_NE(window, nullptr);
    UIDrinkItemBar* whisky = window->getDrinkItemWithCode("whisky");
    Drink* shown = whisky->getDrink();
    // A new load replaces every record; the row still counts down on the one it shows.
    DrinkLogic::create()->loaded = false;
    EXPECT_EQ(sentBy([] { DrinkLogic::create()->loadDrinks(); }), 1u);
    ASSERT_NE(DrinkLogic::create()->getDrinkByCode("whisky"), shown);
    step(1.0f, 2);
    EXPECT_EQ(whisky->getDrink(), shown);
    EXPECT_EQ(whisky->getExtendTimeLabel()->getString(),
              Global::timeFormat(1700003000 - Global::instance()->serverTime));
    // The next tab change shows the new list.
    window->menuSelect(3);
    buildRows(window);
    EXPECT_EQ(window->getDrinkItemWithCode("whisky")->getDrink(), DrinkLogic::create()->getDrinkByCode("whisky"));
}
