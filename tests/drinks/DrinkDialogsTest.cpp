// The newer drink row and dialogs on small tables: the row's stock, locks and level limits, the restock
// amount and slider, the extension's price and duration, and the level-up's materials and gold option.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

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
#include "engine/ui/InputDriver.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// "ale" normal, "port" VIP, "mead" rare; rank 1 has three capacity levels, rank 2 one.
const char* kBundle = R"JSON({
  "drinks": [
    {"code": "ale", "level": "0", "rank": "1", "type": "0"},
    {"code": "ale", "level": "1", "rank": "1", "type": "0", "buyPrice": "10", "sellPrice": "30", "spec": "sp1", "icon": "dr_ale"},
    {"code": "ale", "level": "2", "rank": "1", "type": "0", "buyPrice": "20", "sellPrice": "45", "spec": "sp1", "specNum": "2"},
    {"code": "ale", "level": "3", "rank": "1", "type": "0", "spec": "sp1", "specNum": "3", "sellPrice": "60"},
    {"code": "ale", "level": "5", "rank": "1", "type": "0"},
    {"code": "port", "level": "0", "rank": "2", "type": "1", "unlock": "2"},
    {"code": "port", "level": "1", "rank": "2", "type": "1", "unlock": "2"},
    {"code": "port", "level": "4", "rank": "2", "type": "1", "unlock": "1"},
    {"code": "port", "level": "5", "rank": "2", "type": "1", "unlock": "3"},
    {"code": "mead", "level": "0", "rank": "1", "type": "2", "unlock": "20"},
    {"code": "mead", "level": "1", "rank": "1", "type": "2", "unlock": "20"},
    {"code": "mead", "level": "2", "rank": "1", "type": "2", "unlock": "20"}
  ],
  "drinkRank": [
    {"rank": "1", "level": "1", "cups": "10"},
    {"rank": "1", "level": "2", "cups": "20", "coins": "500", "cd": "3600", "cash": "0"},
    {"rank": "1", "level": "3", "cups": "30", "coins": "4", "cd": "1500", "cash": "7"},
    {"rank": "2", "level": "1", "cups": "0"}
  ],
  "drinkConfig": [
    {"rank": "1", "level": "2", "coins": "800", "item": "[{\"code\":\"m1\",\"num\":\"3\"},{\"code\":\"m2\",\"num\":\"1\"},{\"code\":\"m3\",\"num\":\"2\"},{\"code\":\"m4\",\"num\":\"9\"}]"},
    {"rank": "1", "level": "3", "coins": "900", "item": "[{\"code\":\"m1\",\"num\":\"1\"}]"}
  ],
  "item": [
    {"code": "m1", "icon": "ic_m1", "price": "30"}, {"code": "m2", "icon": "ic_m2", "price": "50"},
    {"code": "m3", "icon": "ic_m3", "price": "5"}, {"code": "m4", "icon": "ic_m4", "price": "1000"},
    {"code": "sp1", "icon": "ic_sp1", "price": "2"}
  ],
  "vip": [{"lv": "1", "cdDrink": "0.2"}, {"lv": "2", "cdDrink": "0.5"}],
  "lang": [{"code": "ale", "name": "麦酒"}, {"code": "m1", "name": "麦芽"}]
})JSON";

// Puts the drink row and its dialogs on a real scene with hand-made tables and reads back what
// they show. A test first gives the club its drinks with load(), adjusts the player or the stock,
// then opens a row with row() and, for a dialog, hands that row to open(). Rows and dialogs take
// their numbers from the shared Global and DrinkLogic, so a change made after opening shows only
// once something refreshes them. Two observers record the notifications that the dialogs post.
class DrinkDialogsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        // The bundle's fresh files forgot where the layouts are.
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // Defaults the tests build on: level 10 is below mead's unlock of 20, VIP 2 is below the 3
        // that port's level 5 asks, and the 1000 coins pay for 100 units of ale at 10.
        Player& own = Global::instance()->ownPlayer;
        own.res.level = 10;
        own.vip = 2;
        own.res.coins = 1000;
        own.res.cash = 100;
        // The notification carries its meaning in its object: non-null is recorded as "on", null
        // as "off".
        engine::NotificationCenter::getInstance()->addObserver(
            &m_keeper, "PAUSE_UPDATE", [this](engine::Ref* flag) { pauses.push_back(flag ? "on" : "off"); });
        engine::NotificationCenter::getInstance()->addObserver(&m_keeper, "MsgCommand_CASH_NOTENOUGH",
                                                               [this](engine::Ref*) { ++cashShort; });
    }
    // The observers go first because their callbacks write into this fixture. The tables go last,
    // so they are still loaded while the base class tears down.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_keeper);
        HubTest::TearDown();
        config.reset();
    }

    // Loads the club's drinks: each entry code, level, tankage, stock.
    static void load(std::initializer_list<std::tuple<const char*, int, int, int>> owned) {
        auto* list = engine::Array::create();
        // Raised before use, so the first drink gets id 901.
        int id = 900;
        for (const auto& [code, level, tankage, num] : owned) {
            auto* row = engine::Dictionary::create();
            // Numbers are stored as strings, the form in which the tables above hold them too.
            auto put = [row](const char* key, const std::string& value) {
                row->setObject(engine::String::create(value), key);
            };
            put("code", code);
            put("id", std::to_string(++id));
            put("level", std::to_string(level));
            put("tankage", std::to_string(tankage));
            put("num", std::to_string(num));
            list->addObject(row);
        }
        auto* reply = engine::Dictionary::create();
        reply->setObject(list, "p");
        // Handed straight to the reply handler, so no server takes part.
        DrinkLogic::create()->loadDrinksOk(reply);
    }
    static Drink* drink(const char* code) { return DrinkLogic::create()->getDrinkByCode(code); }
    // Sets the count after creation, so 0 is possible as well: an item that is known but not held.
    static void hold(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 1);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }
    // Opens a new row at each call and fills it from the drink as it is now. Tests that change the
    // VIP level or the drink's level call it again to see the effect. Null when the layout does
    // not yield the expected class.
    UIDrinkItemBar* row(const char* code, bool allowed = true) {
        auto* bar = dynamic_cast<UIDrinkItemBar*>(
            Global::openSubUI("jiushuibar.ccbi", "UIDrinkItemBar", UIDrinkItemBarLoader::loader(), scene()));
        if (bar) bar->setDrink(drink(code), allowed);
        return bar;
    }
    // T is the dialog's class and L its loader. The dialog is filled by init() only after it has
    // been opened, and it works on the drink of the given row. Null when the layout yields another
    // class.
    template <class T, class L>
    T* open(const char* file, const char* className, UIDrinkItemBar* forRow) {
        auto* dialog = dynamic_cast<T*>(Global::openSubUI(file, className, L::loader(), scene()));
        if (dialog) dialog->init(forRow);
        return dialog;
    }
    // A missing parent, child or label gives a text of its own, so a wrong tag shows up in the
    // failure message instead of crashing the test.
    static std::string textOf(const engine::Node* parent, int tag) {
        auto* label = parent ? dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<no label>";
    }
    // A missing child counts as hidden, so a false result alone does not prove that the child
    // exists.
    static bool shown(const engine::Node* parent, int tag) {
        const engine::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
        return child && child->isVisible();
    }

    // Held by pointer so that TearDown can choose the moment the tables go.
    std::unique_ptr<testsupport::LoadedConfig> config;
    std::vector<std::string> pauses;
    int cashShort = 0;

private:
    // Has no content; it only identifies this fixture's observers, so that they can be removed
    // together.
    struct Keeper : engine::Ref {};
    Keeper m_keeper;
};

}  // namespace

TEST(RestockAmountRule, NeverMoreThanTheRoomOrTheCoinsAndNeverADivisionByZero) {
    struct Case {
        const char* name;
        float fraction;
        int stock, capacity, price, coins;
        // at is the amount for the given fraction, max the amount for the whole track.
        int at, max;
    };
    // The most that can be bought is the smaller of the room left and the coins divided by the
    // price, and never below 0: room 10 with 40 coins at 10 gives 4. The fraction is rounded down,
    // so a quarter of 10 is 2.5 and gives 2. A price of 0 sets no limit through the coins and
    // leaves the room of 10. Stock 12 of 10 would leave -2 and counts as 0. Fractions outside 0 to
    // 1 are held to the ends, and one that is not a number counts as 0.
    const Case cases[] = {
        {"full stock", 1.0f, 10, 10, 5, 1000, 0, 0},
        {"coins below one unit", 1.0f, 0, 10, 5, 4, 0, 0},
        {"room 10, coins for 4", 1.0f, 0, 10, 10, 40, 4, 4},
        {"a quarter of the track", 0.25f, 0, 10, 10, 1000, 2, 10},
        {"no capacity row", 0.5f, 0, 0, 10, 1000, 0, 0},
        {"stock above capacity", 1.0f, 12, 10, 10, 1000, 0, 0},
        {"a price of 0", 0.5f, 0, 10, 0, 0, 5, 10},
        {"coins in debt", 1.0f, 0, 10, 10, -50, 0, 0},
        {"before the track", -0.5f, 0, 10, 10, 1000, 0, 10},
        {"past the track", 3.0f, 0, 10, 10, 1000, 10, 10},
        {"not a number", std::nanf(""), 0, 10, 10, 1000, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIAddDrinkLayer::amountAt(c.fraction, c.stock, c.capacity, c.price, c.coins), c.at);
        EXPECT_EQ(UIAddDrinkLayer::maxAmount(c.stock, c.capacity, c.price, c.coins), c.max);
    }
}

TEST_F(DrinkDialogsTest, RowShowsStockLocksAndLevelLimits) {
    // Capacity comes from the drink's rank and tankage: ale is rank 1 at capacity level 1, which
    // is 10 cups; port is rank 2, whose only level has 0 cups.
    load({{"ale", 1, 1, 10}, {"port", 4, 1, 3}});
    UIDrinkItemBar* ale = row("ale");
    ASSERT_NE(ale, nullptr);
    EXPECT_EQ(ale->getAmountLabel()->getString(), "10/10");
    EXPECT_FLOAT_EQ(ale->getStockBar()->getPercentage(), 100.0f);
    EXPECT_EQ(ale->getDrinkName(), "麦酒");
    drink("ale")->num = 0;
    // The stock was changed behind the row's back, so the open row has to be told to read it
    // again.
    ale->addDrinkProgress();
    EXPECT_EQ(ale->getAmountLabel()->getString(), "0/10");
    EXPECT_FLOAT_EQ(ale->getStockBar()->getPercentage(), 0.0f);
    EXPECT_TRUE(ale->getExtendButton()->isEnabled());
    // Same drink with the same free capacity level; only the allowed flag of setDrink() differs.
    EXPECT_FALSE(row("ale", false)->getExtendButton()->isEnabled());

    // Port has no capacity: an empty bar whatever its stock, and no further capacity level to extend to. Its level 5 needs
    // VIP 3 and the player is VIP 2.
    UIDrinkItemBar* port = row("port");
    EXPECT_EQ(port->getAmountLabel()->getString(), "3/0");
    EXPECT_FLOAT_EQ(port->getStockBar()->getPercentage(), 0.0f);
    EXPECT_FALSE(port->getExtendButton()->isEnabled());
    EXPECT_TRUE(port->getLevelLimit()->isVisible());
    // The 3 is the unlock value of port's level 5, the next one up, not of the level 4 it has.
    EXPECT_EQ(textOf(port->getLevelLimit(), 1), "VIP3解锁");
    EXPECT_FALSE(port->getLevelUpButton()->isVisible());
    EXPECT_FALSE(port->getLevelUpButton()->isEnabled());
    Global::instance()->ownPlayer.vip = 3;
    // Enough VIP for the next level now, and a new row that reads it.
    EXPECT_TRUE(row("port")->getLevelUpButton()->isVisible());

    // At the top level no level-up is offered.
    drink("port")->level = 5;
    // Level 5 is port's last row in the table, so VIP 3 no longer helps.
    EXPECT_FALSE(row("port")->getLevelUpButton()->isEnabled());
}

TEST_F(DrinkDialogsTest, LockedRowsNameWhatUnlocksThem) {
    // The club owns nothing, so rows are filled from the drinks table alone.
    load({});
    struct Case {
        const char* code;
        const char* text;  // "" when only the lock shows
        bool vipBack, rareBack;
    };
    // The text follows the drink's type and unlock value: port is a VIP drink with unlock 2, mead
    // a rare one with unlock 20, and ale has no unlock value. Port stays locked although the
    // player is VIP 2, because the club does not own it.
    const Case cases[] = {
        {"ale", "", false, false}, {"port", "VIP2解锁", true, false}, {"mead", "20级可解锁", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UIDrinkItemBar* bar = row(c.code);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->getLock()->isVisible());
        EXPECT_EQ(bar->getVipLockLabel()->isVisible(), *c.text != '\0');
        if (*c.text) {
            EXPECT_EQ(bar->getVipLockLabel()->getString(), c.text);
        }
        // A locked drink can be neither bought, extended nor levelled up, whatever the text says.
        for (auto* button : {bar->getBuyButton(), bar->getExtendButton(), bar->getLevelUpButton()})
            EXPECT_FALSE(button->isEnabled());
        // The index matches the drink's type: 1 for VIP, 2 for rare; an ordinary drink shows
        // neither back.
        EXPECT_EQ(bar->getIconBack(1)->isVisible(), c.vipBack);
        EXPECT_EQ(bar->getIconBack(2)->isVisible(), c.rareBack);
    }
}

TEST_F(DrinkDialogsTest, GuideRowEndsItsOwnExtensionOnceItsTimeIsUp) {
    load({{"ale", 1, 1, 5}});
    Global* hub = Global::instance();
    hub->serverTime = 1000;
    // The end of a running extension in server time; 1003 - 1000 leaves the three seconds shown
    // below.
    drink("ale")->upgradeTime = 1003;
    UIDrinkItemBar* ale = row("ale");
    EXPECT_EQ(ale->getExtendTimeLabel()->getString(), "00:00:03");
    // Outside the guide the row only counts down; the heartbeat ends extensions.
    hub->serverTime = 1003;
    step(1.0f);
    EXPECT_EQ(drink("ale")->tankage, 1);
    // Nothing is left to count at 1003, and the label keeps its last text.
    EXPECT_EQ(ale->getExtendTimeLabel()->getString(), "00:00:03");
    // In the guide it ends it, also when the second of the end itself was skipped.
    hub->inGuide = true;
    // Two seconds past the end, so a comparison for the exact second would miss it.
    hub->serverTime = 1005;
    step(1.0f);
    EXPECT_EQ(drink("ale")->tankage, 2);
    EXPECT_EQ(drink("ale")->upgradeTime, 0);
    // Capacity level 2 of rank 1 has 20 cups, so the drink's capacity is brought up together with
    // its tankage.
    EXPECT_EQ(drink("ale")->capacity, 20);
    // An upgradeTime of 0 means that no extension runs. Taken as a time long past, it would raise
    // the tankage at every tick.
    step(1.0f);
    EXPECT_EQ(drink("ale")->tankage, 2);
}

TEST_F(DrinkDialogsTest, RestockSliderFollowsTheFingerOnlyInsideTheTrack) {
    load({{"ale", 1, 1, 0}});
    // Ale at level 1 costs 10, so the coins and not the room of 10 set the limit.
    Global::instance()->ownPlayer.res.coins = 40;  // four units
    auto* restock = open<UIAddDrinkLayer, UIAddDrinkLayerLoader>("jinhuo.ccbi", "UIAddDrinkLayer", row("ale"));
    ASSERT_NE(restock, nullptr);
    // The open dialog is also reachable through Global.
    EXPECT_EQ(Global::instance()->addDrinkLayer, restock);
    engine::Layer* track = restock->getTrack();
    // Taken from the layout, so the touch points are fractions of the track and do not depend on
    // its size.
    const float w = track->getContentSize().width;
    // Turns a fraction of the track into the world position that the touch driver needs. The
    // height is the middle of the track, moved by dy to leave it.
    auto at = [&](float fraction, float dy = 0) {
        return track->getParent()->convertToWorldSpace(
            track->getPosition() + engine::Point(fraction * w, track->getContentSize().height / 2 + dy));
    };
    // The finger asks for 9 units but the coins pay for 4, so the knob stays at four tenths of the
    // track instead of following to the finger.
    engine::Point p = at(0.9f);
    engine::InputDriver::touchBegan(1, p.x, p.y);
    EXPECT_TRUE(restock->isDragging());
    EXPECT_EQ(restock->getAmount(), 4);
    EXPECT_FLOAT_EQ(restock->getKnob()->getPositionX(), 4 * w / 10);
    EXPECT_NE(findLabel(restock, "4/10"), nullptr);
    EXPECT_NE(findLabel(restock, "40"), nullptr);
    engine::InputDriver::touchEnded(1, p.x, p.y);

    // The coins would now pay for 100 units, so the room of 10 is the limit and the finger
    // decides: 0.35 gives 3.5, rounded down to 3, and 0.65 gives 6.
    Global::instance()->ownPlayer.res.coins = 1000;
    p = at(0.35f);
    engine::InputDriver::touchBegan(1, p.x, p.y);
    EXPECT_EQ(restock->getAmount(), 3);
    p = at(0.65f);
    engine::InputDriver::touchMoved(1, p.x, p.y);
    EXPECT_EQ(restock->getAmount(), 6);
    // Leaving the track stops the following until a new touch begins in it.
    p = at(0.65f, 200);
    engine::InputDriver::touchMoved(1, p.x, p.y);
    EXPECT_FALSE(restock->isDragging());
    // Back inside the track within the same touch: 0.95 would mean 9, but the amount stays at 6.
    p = at(0.95f);
    engine::InputDriver::touchMoved(1, p.x, p.y);
    EXPECT_EQ(restock->getAmount(), 6);
    engine::InputDriver::touchEnded(1, p.x, p.y);
    // A touch outside the track moves nothing; Max takes the room.
    p = at(0.1f, 200);
    engine::InputDriver::touchBegan(1, p.x, p.y);
    engine::InputDriver::touchEnded(1, p.x, p.y);
    EXPECT_EQ(restock->getAmount(), 6);
    restock->onControlMaxClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(restock->getAmount(), 10);
    // Ten units at 10 coins each.
    EXPECT_NE(findLabel(restock, "100"), nullptr);

    // A full stock keeps the amount, the price and the knob at nothing.
    drink("ale")->num = 10;
    // With 10 of 10 in stock the room is 0, so even the largest amount is nothing.
    restock->setMaxShow();
    EXPECT_EQ(restock->getAmount(), 0);
    EXPECT_FLOAT_EQ(restock->getKnob()->getPositionX(), 0);
    EXPECT_NE(findLabel(restock, "0"), nullptr);
}

TEST(ExtensionDuration, TextReadsInSecondsMinutesAndHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Each unit holds up to and including 60 before the next one takes over: 60 stays in seconds
    // while 61 becomes a minute and a second, and 3600 stays 60 minutes while 3601 moves on to
    // hours. A zero at the end is dropped, as in 5400 and 7200, but one in the middle is kept, as
    // in 3601. Negative time reads as 0.
    const Case texts[] = {{0, "0秒"},          {60, "60秒"},    {61, "1分1秒"}, {3600, "60分"}, {3601, "1小时0分1秒"},
                          {5400, "1小时30分"}, {7200, "2小时"}, {-5, "0秒"}};
    for (const Case& c : texts) EXPECT_EQ(UIExtendDrinkLayer::durationText(c.seconds), c.text) << c.seconds;
}

TEST_F(DrinkDialogsTest, VipLevelsShortenOnlyLongExtensions) {
    struct Case {
        int seconds, vip, shown;
    };
    // A VIP's share cdDrink is taken off: 1800 s at VIP 1 becomes 1800 x (1 - 0.2) = 1440, and
    // 3600 s at VIP 2 becomes 3600 x (1 - 0.5) = 1800. Below 1800 s a VIP waits no time at all, so
    // 1799 gives 0. Without VIP the time stays, and so it does at VIP 7, which has no row in the
    // table.
    const Case cases[] = {{1500, 0, 1500}, {1500, 1, 0},    {1799, 1, 0},   {1800, 1, 1440},
                          {3600, 1, 2880}, {3600, 2, 1800}, {3600, 7, 3600}};
    for (const Case& c : cases)
        EXPECT_EQ(UIExtendDrinkLayer::shownDuration(c.seconds, c.vip), c.shown) << c.seconds << " at VIP " << c.vip;
}

TEST_F(DrinkDialogsTest, ExtensionDialogAsksMoreThanThePriceAndCardsForRareDrinks) {
    load({{"ale", 1, 1, 5}, {"mead", 1, 2, 5}});
    Player& own = Global::instance()->ownPlayer;
    struct Case {
        const char* name;
        const char* code;
        int tankage;
        int coins, cash, cards;
        bool ok;
        const char* coinsText;  // "" when the price is in gold
        const char* time;
    };
    // From tankage 1 the next capacity level costs 500 coins and takes 3600 s, halved by VIP 2 to
    // 30 minutes. From tankage 2 it costs 7 gold, and its 1500 s drop to 0 for a VIP. Coins and
    // gold must exceed the price: 500 and 7 are refused, 501 and 8 pass. The 4 in that row's coins
    // field is asked of rare mead as cards, where exactly 4 is enough; ale passes there with no
    // coins at all.
    const Case cases[] = {
        {"coins just the price", "ale", 1, 500, 100, 0, false, "500", "30分"},
        {"coins above the price", "ale", 1, 501, 100, 0, true, "500", "30分"},
        {"gold price met", "ale", 2, 0, 8, 0, true, "", "0秒"},
        {"gold just the price", "ale", 2, 0, 7, 0, false, "", "0秒"},
        {"rare drink without its cards", "mead", 2, 0, 8, 3, false, "", "0秒"},
        {"rare drink with its cards", "mead", 2, 0, 8, 4, true, "", "0秒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drink(c.code)->tankage = c.tankage;
        // The tankage was written directly, so the drink is refreshed before a new row and dialog
        // read it.
        DrinkLogic::refreshRows(drink(c.code), true);
        own.res.coins = c.coins;
        own.res.cash = c.cash;
        hold(DrinkLogic::kExtensionCard, c.cards);
        auto* extend =
            open<UIExtendDrinkLayer, UIExtendDrinkLayerLoader>("kuochong.ccbi", "UIExtendDrinkLayer", row(c.code));
        ASSERT_NE(extend, nullptr);
        EXPECT_EQ(extend->getOkButton()->isEnabled(), c.ok);
        const bool rare = std::string(c.code) == "mead";
        // The two requirement blocks exclude each other: the second with the cards for a rare
        // drink, the first for the others.
        EXPECT_EQ(extend->getRequire(2)->isVisible(), rare);
        EXPECT_EQ(extend->getRequire(1)->isVisible(), !rare);
        if (rare) {
            EXPECT_EQ(textOf(extend->getRequire(2), 1), "4");
            // Child 2 of the block marks a requirement that is not met, so it shows exactly when
            // OK is disabled.
            EXPECT_EQ(shown(extend->getRequire(2), 2), !c.ok);
        } else {
            EXPECT_EQ(shown(extend->getRequire(1), 2), !c.ok);
        }
        EXPECT_NE(findLabel(extend, *c.coinsText ? c.coinsText : "7"), nullptr);
        EXPECT_NE(findLabel(extend, c.time), nullptr);
        extend->removeFromParentAndCleanup(true);
    }
    // The VIP icon marks the shortened time of a VIP only.
    for (const int vip : {0, 1, 3}) {
        SCOPED_TRACE(vip);
        own.vip = vip;
        auto* extend =
            open<UIExtendDrinkLayer, UIExtendDrinkLayerLoader>("kuochong.ccbi", "UIExtendDrinkLayer", row("ale"));
        ASSERT_NE(extend, nullptr);
        ASSERT_NE(extend->getVipIcon(), nullptr);
        EXPECT_EQ(extend->getVipIcon()->isVisible(), vip > 0);
        extend->removeFromParentAndCleanup(true);
    }
}

TEST_F(DrinkDialogsTest, LevelUpCountsTheFirstThreeMaterialsAndTheSpecialOne) {
    load({{"ale", 1, 1, 5}});
    // Two pieces of m1 missing at 30 and one of m2 at 50; m3 held beyond need; the recipe's fourth
    // material (m4, 1000 a piece) is not read; the special material is held.
    hold("m1", 1);
    hold("m3", 5);
    hold("sp1", 2);
    Global::instance()->ownPlayer.res.cash = 100;
    auto* levelUp =
        open<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer", row("ale"));
    ASSERT_NE(levelUp, nullptr);
    // 2 x 30 for m1 and 1 x 50 for m2 make 110. The three spare m3 are not set against it.
    EXPECT_EQ(levelUp->getCashPrice(), 110);
    EXPECT_FALSE(levelUp->hasAllMaterials());
    EXPECT_EQ(textOf(levelUp->getMaterialSlot(1), 1), "1/3");
    EXPECT_EQ(textOf(levelUp->getMaterialSlot(1), 3), "麦芽");
    // A material that falls short has its count in red.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(levelUp->getMaterialSlot(1)->getChildByTag(1))->getColor(),
              engine::Color3B(255, 50, 50));
    EXPECT_EQ(textOf(levelUp->getMaterialSlot(2), 1), "0/1");
    EXPECT_EQ(textOf(levelUp->getMaterialSlot(3), 1), "5/2");
    // The fourth slot belongs to the special material; its need of 2 is the specNum of level 2,
    // the level being reached.
    EXPECT_EQ(textOf(levelUp->getMaterialSlot(4), 1), "2/2");
    EXPECT_NE(findLabel(levelUp, "800"), nullptr);  // the recipe's coins
    EXPECT_NE(findLabel(levelUp, "45"), nullptr);   // the next level's sell price
    // Materials are missing and gold mode is off, so nothing could pay for the level-up.
    EXPECT_FALSE(levelUp->getOkButton()->isEnabled());

    // Gold mode: the tick, and OK once the gold suffices; twice returns to the materials' state.
    levelUp->onCashClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(shown(levelUp->getCashIcon(), 1));
    EXPECT_FALSE(levelUp->getOkButton()->isEnabled());  // 100 gold for 110
    levelUp->onCashClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(shown(levelUp->getCashIcon(), 1));

    // Pressed anyway in gold mode without the gold: the not-enough-gold box, and the dialog stays over a
    // list that stays still.
    pauses.clear();
    levelUp->onCashClicked(nullptr, engine::kControlEventTouchUpInside);
    // Calling the handler directly passes by the disabled button, so it is the handler's own check
    // of the gold that is tested.
    levelUp->onControlOkClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(cashShort, 1);
    EXPECT_EQ(levelUp->getParent(), scene());
    EXPECT_TRUE(pauses.empty());
    // Cancel is what lets the list move again, with a single "on".
    levelUp->onControlCancelClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(pauses, (std::vector<std::string>{"on"}));

    // Exactly the price. Here equal gold is enough, unlike in the extension dialog, which asks for
    // more than the price.
    Global::instance()->ownPlayer.res.cash = 110;
    levelUp = open<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer", row("ale"));
    levelUp->onCashClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(levelUp->getOkButton()->isEnabled());
}

TEST_F(DrinkDialogsTest, LevelUpOfAShortRecipeRareDrinkOrTopLevel) {
    // Ale goes from level 2 to 3, whose recipe has a single material and 3 pieces of sp1; port
    // already stands on its last level.
    load({{"ale", 2, 1, 5}, {"mead", 1, 1, 5}, {"port", 5, 1, 0}});
    hold("m1", 1);
    hold("sp1", 3);
    // A recipe of one: slots 2 and 3 stay empty and ask for nothing.
    auto* ale = open<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer", row("ale"));
    ASSERT_NE(ale, nullptr);
    EXPECT_TRUE(ale->getMaterialSlot(1)->isVisible());
    for (int slot : {2, 3}) {
        EXPECT_FALSE(ale->getMaterialSlot(slot)->isVisible()) << slot;
        // Child 4 of a slot is its button; it has to be off as well, not just hidden along with
        // the slot.
        EXPECT_FALSE(static_cast<engine::ControlButton*>(ale->getMaterialSlot(slot)->getChildByTag(4))->isEnabled());
    }
    EXPECT_TRUE(ale->getMaterialSlot(4)->isVisible());
    // Nothing is missing, so there is nothing for gold to replace.
    EXPECT_EQ(ale->getCashPrice(), 0);
    EXPECT_TRUE(ale->getOkButton()->isEnabled());  // every material held, no gold needed

    // A rare drink's next level takes no gold.
    auto* mead =
        open<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer", row("mead"));
    // Mead lacks a material table of its own level's special piece, yet the gold way is closed by
    // its type, so both the button and its icon are off.
    EXPECT_FALSE(mead->getCashButton()->isEnabled());
    EXPECT_FALSE(mead->getCashIcon()->isVisible());

    // Past the top level: the name and the recipe's coins only.
    auto* port =
        open<UILevelUpDrinkLayer, UILevelUpDrinkLayerLoader>("shengji.ccbi", "UILevelUpDrinkLayer", row("port"));
    // There is no level 6 to read a recipe from, so no missing material can add to the price.
    EXPECT_EQ(port->getCashPrice(), 0);
    EXPECT_TRUE(port->getMaterialSlot(1)->isVisible());
    EXPECT_EQ(textOf(port->getMaterialSlot(1), 1), "0/0");
}
