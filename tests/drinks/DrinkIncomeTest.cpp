// The drink income per hour and sell-out time, the "drinkTime" reminder and the guide's local restock and extension.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Scene.h"
#include "guide/TaskLogic.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "shell/widgets/NumAction.h"
#include "social/Neighbor.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"
#include "support/ReplyDict.h"

namespace {

// The worked example's drink in three types, one that takes no time to sell, and a guide level.
const char* kBundle = R"JSON({
  "drinks": [
    {"code": "ex0", "level": "1", "rank": "1", "type": "0", "sellPrice": "30", "buyPrice": "10", "sellTime": "60"},
    {"code": "ex1", "level": "1", "rank": "1", "type": "1", "sellPrice": "30", "buyPrice": "10", "sellTime": "60"},
    {"code": "ex2", "level": "1", "rank": "1", "type": "2", "sellPrice": "30", "buyPrice": "10", "sellTime": "60"},
    {"code": "still", "level": "1", "rank": "1", "sellPrice": "30", "buyPrice": "10", "sellTime": "0"},
    {"code": "ex0", "level": "4", "rank": "1", "sellPrice": "30", "buyPrice": "10", "sellTime": "60"}
  ],
  "drinkRank": [{"rank": "1", "level": "1", "cups": "100"}, {"rank": "1", "level": "2", "cups": "250", "cd": "1200"}],
  "scene": [{"level": "2", "add": "5"}],
  "vip": [{"lv": "1", "addDrink": "10"}]
})JSON";

// Feeds hand-built replies straight into DrinkLogic, so no game server takes part. A test sets up
// the club, loads a stock, calls the method under test and then reads ownPlayer, the sent platform
// messages or the recorded posts. DrinkLogic, MapLogic, PlayerLogic and Global are shared
// singletons, so what one step leaves in them is what the next one sees.
class DrinkIncomeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        platform::clearSentMessages();
        // Registered after resetAll, so the observers meet the fresh state of this test. The
        // lambda copies name because the loop variable is gone by the time a post arrives; the
        // literal it points to lives on.
        for (const char* name : {"ADD_DRINK_OK", "EXTEND_DRINK_OK", "UPDATE_DRINK_EXTEND"})
            engine::NotificationCenter::getInstance()->addObserver(nullptr, name, [this, name](engine::Ref* object) {
                // The cast relies on these three notifications carrying the drink code as an
                // engine::String.
                posts.push_back(std::string(name) + "=" + static_cast<engine::String*>(object)->getString());
            });
    }
    void TearDown() override {
        // The offset is process-wide and the reminder test sets it to eight hours, so it goes back
        // to 0 here or later tests would compute local times with it.
        engine::Clock::setUtcOffsetSeconds(0);
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    static DrinkLogic* logic() { return DrinkLogic::create(); }

    // The worked example's club: premises level and VIP level as given, likes, luxury 200000, a square
    // club of that side and 20 friends.
    static void club(int sceneLevel, int vip, int likes, int side) {
        // Luxury and friend count are the same in each case; the four arguments are what moves the
        // income. With side 10 the floor gives 10 x 10 x 8 = 800 of the worked example's T.
        Global* hub = Global::instance();
        hub->ownPlayer.vip = vip;
        hub->ownPlayer.res.good = likes;
        hub->ownPlayer.res.degree = 200000;
        auto* bar = new Bar();
        bar->col = bar->row = side;
        bar->sceneLevel = sceneLevel;
        MapLogic::create()->setMyBar(bar);
        PlayerLogic* player = PlayerLogic::create();
        // The table outlives a case, so it is emptied first and the count is 20 however often
        // club() runs.
        player->friendTable.removeAllObjects();
        for (int id = 1; id <= 20; ++id) {
            auto* n = new Neighbor();
            n->id = 1000 + id;
            player->friendTable.setObject(n, 1000 + id);
            // Drops the reference from new, leaving the table as the owner of the neighbor.
            n->release();
        }
    }
    // Loads the club's drinks: each code at level 1 with its stock.
    static void stock(const std::vector<std::pair<const char*, int>>& drinks) {
        // Ids run from 1 in list order, so the first drink is id 1, which the restock test repeats
        // in its reply. The rows go under "p", where loadDrinksOk looks for owned drinks, and a
        // drink left out counts as not owned.
        auto* list = engine::Array::create();
        int id = 1;
        for (auto [code, num] : drinks)
            list->addObject(replyDict({{"code", code},
                                       {"level", "1"},
                                       {"tankage", "1"},
                                       {"id", std::to_string(id++).c_str()},
                                       {"num", std::to_string(num).c_str()}}));
        auto* reply = engine::Dictionary::create();
        reply->setObject(list, "p");
        logic()->loadDrinksOk(reply);
    }

    std::vector<std::string> posts;
};

}  // namespace

TEST_F(DrinkIncomeTest, IncomePerHourAndSellOutTime) {
    testsupport::LoadedConfig config(kBundle);
    // The income is in coins per hour and the sell-out in seconds. The sell-out uses the plain
    // sell time, 5 x 60 = 300, while the income uses the reduced one, which is why a club that
    // brings the reduced time below 0 earns 0 but still sells out after 300.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> drinks;
        int sceneLevel, vip, likes, side;
        int income, sellOut;
    };
    // One point of P is worth 16 coins an hour here: likes 19 lose the bonus of 10 and give 2666 -
    // 160 = 2506, and missing scene and VIP rows lose 15 and give 2666 - 240 = 2426. Each drink's
    // income is cut to a whole number before the sum, so two drinks give 2 x 2666 = 5332 and not
    // 5333.
    const Case cases[] = {
        // P = 5 + 10 + 10, T = 800 + 200, s = 54, r = 40: (int)(40 / 54 x 3600).
        {"worked example", {{"ex0", 5}}, 2, 1, 25, 10, 2666, 300},
        {"VIP type", {{"ex1", 5}}, 2, 1, 25, 10, 2666, 300},
        {"rare type", {{"ex2", 5}}, 2, 1, 25, 10, 2666, 300},
        {"two drinks add up, the longer sell-out wins", {{"ex0", 5}, {"ex2", 10}}, 2, 1, 25, 10, 5332, 600},
        {"an empty stock earns nothing", {{"ex0", 0}, {"ex1", 0}}, 2, 1, 25, 10, 0, 0},
        {"no sell time", {{"still", 5}}, 2, 1, 25, 10, 0, 0},
        // T = 40 x 40 x 8 + 200 = 13000: the reduced sell time is below 0.
        {"reduced sell time below zero", {{"ex0", 5}}, 2, 1, 25, 40, 0, 300},
        {"likes 19: no bonus", {{"ex0", 5}}, 2, 1, 19, 10, 2506, 300},
        {"likes 20: the first bonus", {{"ex0", 5}}, 2, 1, 20, 10, 2666, 300},
        {"likes 50", {{"ex0", 5}}, 2, 1, 50, 10, 2826, 300},
        {"likes 100", {{"ex0", 5}}, 2, 1, 100, 10, 2986, 300},
        {"no scene or VIP row counts 0", {{"ex0", 5}}, 9, 7, 25, 10, 2426, 300},
    };
    // DrinkLogic is not reset between cases. The figures hold because a new load leaves the drinks
    // of the case before it without stock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        club(c.sceneLevel, c.vip, c.likes, c.side);
        stock(c.drinks);
        Player& own = Global::instance()->ownPlayer;
        // Neither figure can come out as -1, so the cases that expect 0 show that calDrinkIncome
        // wrote the 0 rather than left the field alone.
        own.drinkIncome = own.drinkTime = -1;
        logic()->calDrinkIncome();
        EXPECT_EQ(own.drinkIncome, c.income);
        EXPECT_EQ(own.drinkTime, c.sellOut);
    }

    // With no drink records at all the figures stay as they were.
    DrinkLogic::destroyInstance();
    Player& own = Global::instance()->ownPlayer;
    own.drinkIncome = 1234;
    own.drinkTime = 56;
    // logic() builds a new, unloaded DrinkLogic here. The early exit matters because writing 0
    // would wipe figures that are still valid before the first load.
    logic()->calDrinkIncome();
    EXPECT_EQ(own.drinkIncome, 1234);
    EXPECT_EQ(own.drinkTime, 56);
}

TEST_F(DrinkIncomeTest, RestockReminderMovesNightSellOutsToEightInTheMorning) {
    testsupport::LoadedConfig config(kBundle);
    engine::Clock::setUtcOffsetSeconds(8 * 3600);
    club(2, 1, 25, 10);
    // A sell-out between midnight and eight moves on by whole hours until its hour is 8, and the
    // minutes stay. 03:45 gains five hours and becomes 08:45, so the text is 600 + 18000 = 18600.
    // 08:00 and 23:30 lie outside that span and keep 600.
    struct Case {
        const char* localSellOut;  // local time of the sell-out, "HH:MM"
        int sent;                  // the "drinkTime" text
    };
    // Ten units of 60 s: the stock sells out 600 s after the reply.
    const Case cases[] = {
        {"07:59", 600 + 3600}, {"08:00", 600}, {"00:10", 600 + 8 * 3600}, {"03:45", 600 + 5 * 3600}, {"23:30", 600},
    };
    // A multiple of 86400 is midnight UTC, so the local time of day can be added to it directly.
    constexpr int kDay = 19675 * 86400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localSellOut);
        stock({{"ex0", 3}});
        // Drops the messages of the load and of the previous case, so the comparison below sees
        // just what buyDrinkOK sends.
        platform::clearSentMessages();
        const int local = std::stoi(std::string(c.localSellOut).substr(0, 2)) * 3600 +
                          std::stoi(std::string(c.localSellOut).substr(3, 2)) * 60;
        // Works back from the wanted local sell-out: less eight hours for UTC, less the 600 s that
        // the stock lasts. For 00:10 this is kDay + 600 - 28800 - 600 = kDay - 28800.
        Global::instance()->serverTime = kDay + local - 8 * 3600 - 600;
        engine::Dictionary* reply = replyDict({{"ret", "0"}});
        reply->setObject(replyDict({{"code", "ex0"}, {"id", "1"}, {"num", "10"}}), "p");
        logic()->buyDrinkOK(reply, 7);
        // The stock is the reply's, not stock plus amount.
        EXPECT_EQ(logic()->getDrinkByCode("ex0")->num, 10);
        // The morning shift goes into the message alone; the player's own figure stays the real
        // sell-out time.
        EXPECT_EQ(Global::instance()->ownPlayer.drinkTime, 600);
        const std::vector<platform::PlatformMessage> expected = {{"drinkTime", std::to_string(c.sent), true}};
        EXPECT_EQ(platform::sentMessages(), expected);
    }
}

TEST_F(DrinkIncomeTest, GuideRestocksAndExtendsWithoutRequests) {
    testsupport::LoadedConfig config(kBundle);
    director()->runWithScene(engine::Scene::create());
    // The notices are read from the running scene at the end, so the scene has to be in place
    // before the guide calls add any.
    step(0);
    Global* hub = Global::instance();
    hub->inGuide = true;
    hub->serverTime = 1000;
    // A reply without "p" is enough in the guide: each drink nobody owns is opened, and ex0 has a
    // level-4 row for it.
    logic()->loadDrinksOk(engine::Dictionary::create());
    Drink* drink = logic()->getDrinkByCode("ex0");
    ASSERT_NE(drink, nullptr);
    ASSERT_EQ(drink->level, 4);

    // The guide applies the restock on the spot: the drink takes the id passed in and 100 + 5 =
    // 105 units.
    logic()->buyDrink(9, "ex0", 5);
    EXPECT_EQ(drink->id, 9);
    EXPECT_EQ(drink->num, 105);
    logic()->tankageUp(9, "ex0");
    EXPECT_EQ(drink->upgradeTime, 1000 + 1200);
    // The end time is set, yet the guide's extension does not count as running, so it does not
    // block another one.
    EXPECT_FALSE(logic()->isExtensionRunning());
    // Ends the extension directly, without waiting for serverTime to reach 2200. The capacity of
    // 250 is the "cups" of rank 1, level 2.
    logic()->tankageUpOverOK(std::string("ex0"));
    EXPECT_EQ(drink->tankage, 2);
    EXPECT_EQ(drink->capacity, 250);
    EXPECT_EQ(drink->upgradeTime, 0);

    EXPECT_EQ(posts, (std::vector<std::string>{"ADD_DRINK_OK=ex0", "EXTEND_DRINK_OK=ex0", "UPDATE_DRINK_EXTEND=ex0"}));
    // Checked after all three steps, since a request from any one of them would still be queued
    // here.
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    std::vector<std::string> notices;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* label = dynamic_cast<NumAction*>(child)) notices.push_back(label->getString());
    EXPECT_EQ(notices, (std::vector<std::string>{"成功开始扩容"}));
}
