// Reading "all.json" into the configuration tables, its failures, and the lookups on the tables.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "club/Music.h"
#include "data/ActConfig.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/EmployeeConfig.h"
#include "data/Event3Config.h"
#include "data/Event7Config.h"
#include "data/EventCf.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/LandConfig.h"
#include "data/Lang.h"
#include "data/LineRewardConfig.h"
#include "data/LoginRewardConfig.h"
#include "data/LvReward.h"
#include "data/PlayerConfig.h"
#include "data/SceneConfig.h"
#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "data/TaskConfig.h"
#include "data/VipConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Director.h"
#include "net/JsonDictCodec.h"
#include "party/PartyDrink.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/RecordFields.h"

using nlohmann::ordered_json;

namespace {

// A small bundle with a few rows per section and the cases the reading must get right.
ordered_json smallBundle() {
    // Numbers stand here both as text and as plain numbers, since both forms must read alike.
    // Traps are built in: item i1 twice, rows with an empty code, a row that is no object, no
    // scene level 2, a card without level rows and a level row without a card. The ordered type
    // keeps the members as written when the bundle is dumped.
    return ordered_json::parse(R"JSON({
  "build": [
    {"code": "b1", "type": "chair", "price": "7", "buytype": "1", "sale": "1", "acts": "[{\"x\":\"1\",\"y\":\"2\",\"d\":\"0\"}]"},
    {"code": "", "type": "chair", "price": "1"},
    "not a row",
    {"code": "b2", "type": "chair", "price": 9, "buytype": 0, "sale": 1},
    {"code": "b3", "type": "chair", "price": "8", "buytype": "1", "sale": "0"},
    {"code": "f1", "type": "floor", "price": "5", "buytype": "1", "sale": "1"}
  ],
  "scene": [{"level": "1", "name": "一层"}, {"level": "3", "name": "三层"}, {"level": "4", "name": "四层"}],
  "fashion": [
    {"code": "n01", "sex": "1", "cash": "11", "sale": "1"},
    {"code": "v01", "sex": "0", "cash": "20", "sale": "1"},
    {"code": "n02", "sex": "1", "cash": "30"}
  ],
  "land": [{"col": "3", "row": "2", "coins": "500"}, {"col": "4", "row": "4", "coins": "900"}],
  "drinks": [
    {"code": "beer", "level": "1", "rank": "1"}, {"code": "wine", "level": "1", "rank": "2"},
    {"code": "beer", "level": "2", "rank": "1"}
  ],
  "item": [
    {"code": "i1", "type": "5", "sale": "1", "hot": "1"},
    {"code": "i2", "type": "1", "sale": "1", "commend": "1", "discount": "3"},
    {"code": "i3", "type": "5", "sale": "0", "hot": "1"},
    {"code": "", "type": "5", "sale": "1"},
    {"code": "i1", "type": "5", "sale": "1", "price": "99", "hot": "1"}
  ],
  "lang": [{"code": "beer", "name": "啤酒", "desc": "冰爽"}, {"code": "", "name": "none"}],
  "drinkRank": [{"rank": "1", "level": "2", "cups": "40"}],
  "player": [{"level": "1", "xp": "100", "cp": "20", "friends": "10", "system": "[\"a\",\"b\"]"}],
  "task": [{"code": "t0"}, {"code": "t1"}, {"code": "t2"}, {"code": "t3"}, {"code": "t4", "name": "第五"}],
  "dailytask": [{"code": "d0"}, {"code": "d1"}],
  "partyEvent": [
    {"code": "300001", "type": "4", "param": "p1", "icon": "pd1", "pay": "[{\"code\":\"beer\",\"num\":\"30\"}]"},
    {"code": "300002", "type": "4", "param": "p2", "pay": "[]"},
    {"code": "300003", "type": "4", "param": "p3", "pay": "[{\"code\":\"wine\",\"num\":\"50\"}]"},
    {"code": "400001", "type": "1", "param": "p9", "pay": "[{\"code\":\"x\",\"num\":\"1\"}]"}
  ],
  "loginReward": [{"day": "2", "reward": "[{\"code\":\"i2\",\"type\":\"2\",\"num\":\"1\"}]"}, {"day": "1"}],
  "drinkConfig": [{"rank": "1", "level": "2", "coins": "1.5e4"}],
  "music": [{"code": "song1", "name": "一"}, {"code": "song2", "name": "二"}],
  "lvReward": [{"lv": "2", "reward": "[]"}],
  "employee": [{"level": "1", "degree": "10"}],
  "loadPoint": [{"code": "1", "desc": "tip one"}, {"code": "2", "desc": "tip two"}, {"code": "3", "desc": "tip three"},
                {"code": "4", "desc": "tip four"}, {"code": "5", "desc": "tip five"}],
  "event": [{"eventid": "1", "title": "e1"}, {"eventid": "3", "title": "e3"}],
  "vip": [{"lv": "1", "fightTime": "5"}],
  "event3": [{"day": "2024-05-01"}, {"day": "2024-05-02", "cash1": "2"}, {"day": "2024-05-03"}],
  "event7": [{"day": "3"}, {"day": "7", "rewardDesc": "第七天"}],
  "secWork": [{"work": "w1", "coins": "10"}],
  "secretary": [{"level": "1", "exp": "10.5"}],
  "lineReward": [{"index": "1", "time": "300"}],
  "cardConfig": [{"code": "c1", "name": "星一", "rank": "1"}, {"code": "c2", "name": "无级"}],
  "cardLvConfig": [
    {"code": "c1", "lv": "1", "rank": "2"}, {"code": "c9", "lv": "1", "rank": "1"},
    {"code": "c1", "lv": "2"}
  ],
  "cardRankConfig": [{"rank": "2", "starlight": "30"}]
})JSON");
}

// Each test begins without singletons and with a fresh folder. A test writes "all.json", has
// ConfigLogic read it and asks the lookups; to read a second text after a success it must first
// drop the instance.
class ConfigLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::clearShownMessageBoxes();
        engine::NotificationCenter::getInstance()->reset();
        // The reset comes before the path is set, so that the path lands on the Global the test
        // will use.
        Singletons::resetAll();
        Global::instance()->writablePath = files.writable();
    }
    void TearDown() override {
        Singletons::resetAll();
        EngineTest::TearDown();
    }

    // Takes the text as it is, so that broken bundles can be written too; writeBundle always gives
    // well-formed JSON.
    void writeText(const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json", text));
    }
    void writeBundle(const ordered_json& bundle) { writeText(bundle.dump()); }
    // A failed read is recorded with EXPECT, so the instance is still returned and the test goes
    // on. The pointer belongs to the singleton and ends with its reset.
    ConfigLogic* loaded(const ordered_json& bundle = smallBundle()) {
        writeBundle(bundle);
        ConfigLogic* config = ConfigLogic::create();
        EXPECT_TRUE(config->readAllConfig());
        return config;
    }

    testsupport::FreshFiles files;
};

// Codes of a list of rows with a code field, joined by ",".
template <class T>
std::string codes(const engine::RefPtr<engine::Array>& list) {
    std::string text;
    // The order of the list is kept and an empty list gives "". The cast is unchecked: T must be
    // the real type of the rows.
    for (engine::Ref* row : *list) text += (text.empty() ? "" : ",") + static_cast<T*>(row)->code;
    return text;
}

}  // namespace

TEST_F(ConfigLogicTest, ReadsEverySectionIntoItsTableOnce) {
    ConfigLogic* config = loaded();
    EXPECT_TRUE(config->isLoaded());
    EXPECT_TRUE(config->shownRetryBoxes().empty());

    // The field "acts" is a JSON list written as text inside the row; it is parsed a second time
    // into records.
    EXPECT_EQ(config->getBuildConfigByCode("b1")->acts->count(), 1u);
    EXPECT_EQ(config->getSceneConfigByLevel(3)->name, "三层");
    EXPECT_EQ(config->getFashionConfigByCode("v01")->cash, 20);
    EXPECT_EQ(config->getLandConfig(3, 2)->coins, 500);
    EXPECT_EQ(config->getDrinkCf("wine", 1)->rank, 2);
    EXPECT_EQ(config->getItemConfig("i2")->discount, 3);
    EXPECT_EQ(config->getLangByCode("beer")->name, "啤酒");
    EXPECT_EQ(config->getDrinkRank(1, 2)->cups, 40);
    PlayerConfig* player = config->getPlayerConfigByLevel(1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(joined({player->xp, player->cp, player->friends}), "100,20,10");
    EXPECT_EQ(player->system->count(), 2u);
    EXPECT_EQ(config->getTaskConfigByCode("t4")->name, "第五");
    EXPECT_NE(config->getDailyConfigByCode("d1"), nullptr);
    // The price is looked up by the row's "param" and is the "num" of its pay list, here 30.
    EXPECT_EQ(config->getPartyDrinkPay("p1"), 30);
    // The row for day 1 has no reward text and is still listed.
    EXPECT_EQ(config->getAllLogins()->count(), 2u);
    // The coins text is "1.5e4". It must be read as a full number; stopping at the first character
    // that is no digit would give 1.
    EXPECT_EQ(config->getDrinkConfig(1, 2)->coins, 15000);
    EXPECT_EQ(config->getMusicByCode("song2")->name, "二");
    EXPECT_NE(config->getLvRewardByLv(2), nullptr);
    EXPECT_EQ(config->getEmployeeConfig(1)->degree, 10);
    EXPECT_EQ(config->getEvents()->count(), 0u);  // the own player's events text is "[]"
    EXPECT_EQ(config->getVipConfig(1)->fightTime, 5);
    EXPECT_EQ(config->getSecWorkConfig()->count(), 1u);
    EXPECT_EQ(config->getSecretaryConfig()->count(), 1u);
    EXPECT_EQ(config->getLineRewardByIndex(1)->time, 300);
    // Card c1 has two level rows and makes two records. Card c2 has no level row, and level row c9
    // has no card, so neither adds one.
    EXPECT_EQ(config->getAllStarCardConfig()->count(), 2u);
    EXPECT_EQ(config->getStarCardRankConfigByRank(2)->starlight, 30);

    // Loaded once: a changed or vanished file is not read again.
    writeText(R"({"item": []})");
    // This returns true from the loaded state without opening the file; the text just written has
    // an empty item list, yet i2 is still found below.
    EXPECT_TRUE(config->readAllConfig());
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(files.writable() + "all.json"));
    EXPECT_TRUE(config->readAllConfig());
    EXPECT_NE(config->getItemConfig("i2"), nullptr);
    EXPECT_TRUE(config->shownRetryBoxes().empty());
}

TEST_F(ConfigLogicTest, MissingOrDamagedBundleShowsTheRetryBoxAndLoadsNothing) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"absent", nullptr},
        {"empty file", ""},
        {"cut short", R"({"item": [{"code": "i1")"},
        {"no members", "{}"},
        {"not an object", "[1, 2]"},
        {"garbage", "\x01\x02not json"},
        // JSON objects, but not bundles the game can run on.
        {"no required section", R"({"vip": [{"lv": "1"}], "event": []})"},
        {"a required section that is no list",
         R"({"build": "[]", "scene": [], "drinks": [], "item": [], "lang": [], "player": []})"},
        {"an error page in JSON", R"({"error": "maintenance", "ret": "503"})"},
    };
    for (const Case& c : cases) {
        // A new instance for each case, so that the loaded state and the record of retry boxes
        // start empty.
        ConfigLogic::destroyInstance();
        engine::clearShownMessageBoxes();
        // Takes away what the case before wrote; a case with null text needs the file to be
        // absent.
        engine::FileUtils::getInstance()->removeFile(files.writable() + "all.json");
        if (c.text) writeText(c.text);
        testsupport::LogCapture log;
        ConfigLogic* config = ConfigLogic::create();

        EXPECT_FALSE(config->readAllConfig()) << c.name;
        EXPECT_FALSE(config->isLoaded()) << c.name;
        // One failed read gives exactly one box.
        EXPECT_EQ(config->shownRetryBoxes(), std::vector<std::string>{"配置文件下载失败"}) << c.name;
        // After a failure the lookups still answer, as on empty tables: null for a single row, an
        // empty list for lists, and a made row that repeats the code for a language text.
        EXPECT_EQ(config->getItemConfig("i1"), nullptr) << c.name;
        EXPECT_EQ(config->getAllScene()->count(), 0u) << c.name;
        EXPECT_EQ(config->getShopItems(-1)->count(), 0u) << c.name;
        EXPECT_EQ(config->getLangByCode("i1")->name, "i1") << c.name;
        // With a text the file does open and the failure comes later, so the line about opening is
        // expected for the absent file alone.
        if (!c.text) {
            EXPECT_TRUE(log.contains("ConfigLogic::readFile open file all.json failed"));
        }
    }

    // A failed read leaves the logic unloaded, so the next call reads the file that has arrived since.
    ConfigLogic* config = ConfigLogic::create();
    writeBundle(smallBundle());
    EXPECT_TRUE(config->readAllConfig());
    EXPECT_NE(config->getItemConfig("i1"), nullptr);
    EXPECT_EQ(config->shownRetryBoxes().size(), 1u);
}

TEST_F(ConfigLogicTest, SkipsEmptyCodesRowsThatAreNoObjectsAndBrokenSections) {
    ordered_json bundle = smallBundle();
    // Both damaged sections are optional ones, one missing and one of the wrong type. The read
    // succeeds with those tables empty, whereas a damaged required section makes it fail.
    bundle.erase("event");
    bundle["vip"] = "not a list";
    ConfigLogic* config = loaded(bundle);

    EXPECT_EQ(config->getBuildConfigByCode(""), nullptr);
    EXPECT_EQ(config->getItemConfig(""), nullptr);
    EXPECT_EQ(config->getLangByCode("")->name, "") << "the made row, not the skipped one";
    // The type groups hold the rows whether or not they are on sale, so b3 counts here although
    // the shop leaves it out.
    auto* chairs = static_cast<engine::Array*>(config->getBuildTypeGroups()->objectForKey("chair"));
    ASSERT_NE(chairs, nullptr);
    EXPECT_EQ(chairs->count(), 3u) << "b1, b2, b3; not the row without code, not the string row";
    EXPECT_EQ(config->getVipConfig(1), nullptr);
    EXPECT_EQ(config->getAllTask()->count(), 5u) << "the other tables are filled";
    EXPECT_NE(config->getStarCardRankConfigByRank(2), nullptr);
}

TEST_F(ConfigLogicTest, KeysAndJoinsAreThoseOfTheReadingTable) {
    ConfigLogic* config = loaded();

    // Two levels of one drink: two rows, one code in the code set.
    EXPECT_NE(config->getDrinkCf("beer", 1), nullptr);
    EXPECT_EQ(config->getDrinkCf("beer", 2)->rank, 1);
    std::vector<std::string> drinkCodes;
    for (const auto& e : *config->getDrinkCodeSet()) drinkCodes.push_back(e.getStrKey());
    // The rows come as beer, wine, beer. Setting a key again moves it to the end, so beer now
    // stands behind wine.
    EXPECT_EQ(drinkCodes, (std::vector<std::string>{"wine", "beer"}));

    // The index is the position of the row in its section, counted from 0: t4 is the fifth row.
    EXPECT_EQ(config->getTaskConfigByCode("t4")->index, 4);
    EXPECT_EQ(config->getTaskConfigByCode("t0")->index, 0);
    // Daily tasks get no position: d1 is the second row and still has index 0.
    EXPECT_EQ(config->getDailyConfigByCode("d1")->index, 0);

    // Land in either order.
    EXPECT_EQ(config->getLandConfig(2, 3), config->getLandConfig(3, 2));
    EXPECT_EQ(config->getLandConfig(4, 4)->coins, 900);
    EXPECT_EQ(config->getLandConfig(2, 2), nullptr);

    // One star card record per matching level row; the level row's rank, 0 when it has none.
    StarCardConfig* first = config->getStarCardConfigByCode("c1_1_2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "星一");
    ASSERT_NE(config->getStarCardConfigByCode("c1_2_0"), nullptr);
    EXPECT_EQ(config->getStarCardConfigByCode("c1_1_1"), nullptr);
    for (const auto& e : *config->getAllStarCardConfig())
        EXPECT_EQ(e.getStrKey().rfind("c2", 0), std::string::npos) << "a card without level rows gives none";

    // The tip is drawn at random, so only the beginning shared by the stored tips can be checked:
    // rfind with position 0 looks at the start of the text alone.
    EXPECT_EQ(config->getRandTip().rfind("tip ", 0), 0u);
    EXPECT_EQ(config->getLineRewardByIndex(2), nullptr);
}

TEST_F(ConfigLogicTest, ListsComeInTableOrderWithAReplacedRowAtTheEnd) {
    ConfigLogic* config = loaded();
    // The rows come as i1, i2, i3, i1. The second i1 replaces the first and moves to the end, i3
    // is not on sale, and the row without a code is skipped, which leaves i2, i1.
    EXPECT_EQ(codes<ItemConfig>(config->getShopItems(-1)), "i2,i1");
    EXPECT_EQ(config->getItemConfig("i1")->price, 99) << "the later row replaced the earlier";
    EXPECT_EQ(codes<ItemConfig>(config->getShopItems(5)), "i1");
    EXPECT_EQ(codes<ItemConfig>(config->getShopItems(2)), "");
    EXPECT_EQ(codes<ItemConfig>(config->getShopHotItems()), "i1") << "i3 is not on sale";
    EXPECT_EQ(codes<ItemConfig>(config->getShopCommendItems()), "i2");
    EXPECT_EQ(codes<ItemConfig>(config->getShopDiscountItems()), "i2");
    EXPECT_EQ(codes<TaskConfig>(config->getAllTask()), "t0,t1,t2,t3,t4");
    EXPECT_EQ(codes<Music>(config->getAllMuscis()), "song1,song2");

    // Levels 1 to the number of scene rows, in level order; a missing level is left out.
    std::string levels;
    // There are three scene rows, for levels 1, 3 and 4. Counting from 1 to 3 finds levels 1 and
    // 3, misses 2 and never reaches 4, hence "13".
    auto scenes = config->getAllScene();
    for (engine::Ref* r : *scenes) levels += std::to_string(static_cast<SceneConfig*>(r)->level);
    EXPECT_EQ(levels, "13");

    auto logins = config->getAllLogins();
    ASSERT_EQ(logins->count(), 2u);
    // Login rewards keep the order of the file and are not sorted by day: the row for day 2 is
    // written first.
    EXPECT_EQ(static_cast<LoginRewardConfig*>(logins->objectAtIndex(0))->day, 2);
    // The row has no code of its own; this one comes out of its reward text.
    EXPECT_EQ(static_cast<LoginRewardConfig*>(logins->objectAtIndex(0))->code, "i2");

    // A list holds the stored rows themselves.
    auto shop = config->getShopBuilds("chair");
    // Three chairs have a code, but b3 is not on sale and b2 has buytype 0, so the shop list holds
    // b1 alone.
    ASSERT_EQ(shop->count(), 1u);
    // The same object is in the list and in the table, so a mark or price state set through one is
    // seen through the other.
    EXPECT_EQ(shop->objectAtIndex(0), config->getBuildConfigByCode("b1"));
    EXPECT_EQ(config->getBuildConfigByCode("b1"), config->getBuildConfigByCode("b1"));
}

TEST_F(ConfigLogicTest, DiscountSwitchNeverChangesAStoredPrice) {
    ConfigLogic* config = loaded();
    Global* hub = Global::instance();
    BuildConfig* b1 = config->getBuildConfigByCode("b1");
    BuildConfig* b2 = config->getBuildConfigByCode("b2");
    FashionConfig* n01 = config->getFashionConfigByCode("n01");

    // Three rounds of switching on and off would show a rounding loss: 7 halved is 3, and doubling
    // that would restore only 6.
    for (int round = 0; round < 3; ++round) {
        hub->shopDiscountOn = true;
        // Listing twice must not halve twice: 7 gives 3, and a second halving would give 1.
        for (int pass = 0; pass < 2; ++pass) {
            auto shop = config->getShopBuilds("chair");
            EXPECT_EQ(static_cast<BuildConfig*>(shop->objectAtIndex(0))->currentPrice(), 3) << "halved once";
        }
        // Unlike the shop list, this one includes b2 with its buytype 0; b3 is left out because it
        // is not on sale.
        EXPECT_EQ(codes<BuildConfig>(config->getBuildConfigByType("chair")), "b1,b2");
        EXPECT_FALSE(b2->discounted) << "a gold-priced row keeps its price";
        EXPECT_EQ(b2->currentPrice(), 9);
        // This listing is what discounts n01, so it has to come before the check of currentCash:
        // 11 halved is 5.
        EXPECT_EQ(codes<FashionConfig>(config->getFashionsBySex(1)), "n01");
        EXPECT_EQ(n01->currentCash(), 5);
        EXPECT_EQ(b1->price, 7);
        EXPECT_EQ(n01->cash, 11);

        // The switch alone touches no row; a price state changes when a list passes over the row.
        hub->shopDiscountOn = false;
        // A row read directly keeps the price of the last list until a list passes it again.
        EXPECT_EQ(b1->currentPrice(), 3);
        // Both lists are asked for their effect on the rows, so the results are dropped.
        config->getShopBuilds("chair");
        config->getFashions();
        EXPECT_EQ(b1->currentPrice(), 7) << "restored whole, not 6";
        EXPECT_EQ(n01->currentCash(), 11) << "restored whole, not 10";
    }
    EXPECT_EQ(b1->price, 7);
    EXPECT_EQ(n01->cash, 11);
}

TEST_F(ConfigLogicTest, OutfitListsFilterBySexAndSaleAndOwnedMarksClear) {
    testsupport::LogCapture log;
    ConfigLogic* config = loaded();
    // The row n02 has no "sale" member, which counts as not on sale.
    EXPECT_EQ(codes<FashionConfig>(config->getFashions()), "n01,v01");
    EXPECT_EQ(codes<FashionConfig>(config->getFashionsBySex(0)), "v01");
    EXPECT_TRUE(log.contains("v01"));
    config->getFashionConfigByCode("n01")->owned = true;
    // This outfit is in no sale list, so it shows that clearing the marks goes over the stored
    // rows and not just over those on sale.
    config->getFashionConfigByCode("n02")->owned = true;
    EXPECT_TRUE(config->getFashionConfigByCode("n01")->owned) << "the stored row was changed";
    config->clealFashions();
    EXPECT_FALSE(config->getFashionConfigByCode("n01")->owned);
    EXPECT_FALSE(config->getFashionConfigByCode("n02")->owned);
}

TEST_F(ConfigLogicTest, LanguageFallbackIsANewRowEachTime) {
    ConfigLogic* config = loaded();
    Lang* a = config->getLangByCode("item77");
    Lang* b = config->getLangByCode("item77");
    // Each call makes its own row, so a change to one made row can't show up in another answer for
    // the same code.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->code + "|" + a->name + "|" + a->desc, "item77|item77|item77");
    EXPECT_EQ(b->code + "|" + b->name + "|" + b->desc, "item77|item77|item77");
    // A code that the table has gives the stored row itself each time.
    EXPECT_EQ(config->getLangByCode("beer"), config->getLangByCode("beer"));
}

TEST_F(ConfigLogicTest, EventDaysFollowTheServerDateAndTheLoginDays) {
    // The offset decides the result: the moment used below falls on May 1 in UTC and on May 2 at
    // UTC+8, so ignoring the offset would find the first row instead of the second.
    engine::Clock::setUtcOffsetSeconds(8 * 3600);
    ConfigLogic* config = loaded();
    Global* hub = Global::instance();
    hub->serverTime = 1714593600;  // 2024-05-01 20:00 UTC, 2024-05-02 04:00 at UTC+8
    ASSERT_NE(config->getEvent3Config(), nullptr);
    EXPECT_EQ(config->getEvent3Config()->day, "2024-05-02");
    // The day number is the position of the matching row counted from 1, and -1 when no row has
    // the date.
    EXPECT_EQ(config->getEvent3CurDay(), 2);
    hub->serverTime += 2 * 86400;  // 2024-05-04 local: no row
    EXPECT_EQ(config->getEvent3Config(), nullptr);
    EXPECT_EQ(config->getEvent3CurDay(), -1);

    const struct {
        int loginDays;
        int day;  // 0: no row
    } cases[] = {{12, 7}, {7, 7}, {3, 3}, {2, 0}, {0, 0}, {-1, 0}};
    // More login days than the last row still give that row, so 12 finds day 7. The table has no
    // row for 2, and 0 and -1 find none either.
    for (const auto& c : cases) {
        hub->loginDays = c.loginDays;
        Event7Config* row = config->getEvent7Config();
        EXPECT_EQ(row ? row->day : 0, c.day) << c.loginDays;
    }
    // The offset is shared by the whole program, so it is put back to UTC for the tests that
    // follow.
    engine::Clock::setUtcOffsetSeconds(0);
}

TEST_F(ConfigLogicTest, EventsComeFromThePlayersEventsTextInItsOrder) {
    ConfigLogic* config = loaded();
    // The player's text is a JSON list of event ids. 3 and 1 have rows, "99" has none, and the
    // inner list is no id, so two events remain, in the player's order and not in the table's.
    Global::instance()->ownPlayer.events = R"([3, "99", 1, [2]])";
    engine::Array* events = config->getEvents();
    ASSERT_EQ(events->count(), 2u);
    EXPECT_EQ(static_cast<EventCf*>(events->objectAtIndex(0))->title, "e3");
    EXPECT_EQ(static_cast<EventCf*>(events->objectAtIndex(1))->title, "e1");
}

TEST_F(ConfigLogicTest, RandomTipsSpreadOverTheStoredTips) {
    // The first question comes before anything was read, to cover the empty table.
    ConfigLogic* config = ConfigLogic::create();
    EXPECT_EQ(config->getRandTip(), "") << "empty table";
    writeBundle(smallBundle());
    ASSERT_TRUE(config->readAllConfig());
    std::set<std::string> seen;
    // With five tips, a given one is missed in 200 draws with a chance of 0.8 to the power of 200,
    // about 4e-20, so the test needs no fixed seed. Comparing the sets also rules out an answer
    // that is no stored tip.
    for (int i = 0; i < 200; ++i) seen.insert(config->getRandTip());
    EXPECT_EQ(seen, (std::set<std::string>{"tip one", "tip two", "tip three", "tip four", "tip five"}));
}

TEST_F(ConfigLogicTest, PartyDrinksComeFromThePartyRowsAndTheirPayLists) {
    ConfigLogic* config = loaded();
    // The row is found by its own code, 300001, which becomes the id. The drink's code and price
    // come from the pay text, its name from the language row of that code, and its icon from the
    // party row.
    PartyDrink* drink = config->getPartyDrinkByCode("300001");
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->id, 300001);
    EXPECT_EQ(drink->code + "|" + drink->name + "|" + drink->icon, "beer|啤酒|pd1");
    EXPECT_EQ(drink->price, 30);
    EXPECT_EQ(config->getPartyDrinkByCode("999"), nullptr);

    EXPECT_EQ(config->getPartyDrinkPay("p3"), 50);
    EXPECT_EQ(config->getPartyDrinkPay("p2"), 0) << "empty pay list";
    // The row with p9 has a filled pay list, but its type is 1 and not 4, so it does not count.
    EXPECT_EQ(config->getPartyDrinkPay("p9"), 0) << "not a party drink";
    EXPECT_EQ(config->getPartyDrinkPay("none"), 0);

    auto drinks = config->getPartyDrinks();
    // The three rows of type 4 are listed, 300002 with its empty pay list among them.
    ASSERT_EQ(drinks->count(), 3u);
    EXPECT_EQ(static_cast<PartyDrink*>(drinks->objectAtIndex(2))->name, "wine") << "no lang row: the code";
    EXPECT_EQ(static_cast<PartyDrink*>(drinks->objectAtIndex(1))->id, 300002);
}

TEST_F(ConfigLogicTest, RetryBoxRecordKeepsOnlyTheNewestTexts) {
    ConfigLogic* config = ConfigLogic::create();
    // With 25 texts more than the record holds, those numbered 0 to 24 drop out, and the oldest
    // one left is number 25.
    const std::size_t total = engine::kRecentRecordLimit + 25;
    for (std::size_t i = 0; i < total; ++i) config->show_retry_message_box("失败 " + std::to_string(i));
    ASSERT_EQ(config->shownRetryBoxes().size(), engine::kRecentRecordLimit);
    EXPECT_EQ(config->shownRetryBoxes().front(), "失败 25");
    EXPECT_EQ(config->shownRetryBoxes().back(), "失败 " + std::to_string(total - 1));
}

TEST_F(ConfigLogicTest, RetryBoxTextsAndAnswers) {
    ConfigLogic* config = ConfigLogic::create();
    // An empty text is replaced by the standard one about the failed download; a given text is
    // shown as it is.
    config->show_retry_message_box("");
    config->show_retry_message_box("版本文件解析失败");
    EXPECT_EQ(config->shownRetryBoxes(), (std::vector<std::string>{"配置文件下载失败", "版本文件解析失败"}));

    // Cancel ends the program; OK stops the observation of both answers.
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification("CHECK_VERSION_RETRY_CANCEL");
    EXPECT_TRUE(director()->isEnded());
    // Cancel ends the director but leaves the observers in place; only OK removes them.
    EXPECT_TRUE(center->observerExisted(config, "CHECK_VERSION_RETRY_OK"));
    center->postNotification("CHECK_VERSION_RETRY_OK");
    EXPECT_FALSE(center->observerExisted(config, "CHECK_VERSION_RETRY_OK"));
    EXPECT_FALSE(center->observerExisted(config, "CHECK_VERSION_RETRY_CANCEL"));

    ConfigLogic::destroyInstance();
    ConfigLogic* fresh = ConfigLogic::create();
    // A new instance observes the answer from its creation on, before it has shown a box.
    ASSERT_TRUE(center->observerExisted(fresh, "CHECK_VERSION_RETRY_CANCEL"));
    ConfigLogic::destroyInstance();
    // The object is gone by now; its address serves only as the key of the observer question and
    // must not be followed.
    EXPECT_FALSE(center->observerExisted(fresh, "CHECK_VERSION_RETRY_CANCEL")) << "the destructor stops observing";
}

TEST_F(ConfigLogicTest, ReadFileAndTheLocalVersion) {
    testsupport::LogCapture log;
    ConfigLogic* config = ConfigLogic::create();
    EXPECT_EQ(config->readFile("version.json"), "");
    EXPECT_TRUE(log.contains("ConfigLogic::readFile open file version.json failed"));

    // With 0.0 on both sides readVersion answers false. Raising the own resource version to 1.2.0
    // below, against the 0.0 in the file, makes it answer true.
    Global::instance()->resourceVersion = "0.0";
    EXPECT_FALSE(config->readVersion()) << "a missing file reads as 0.0";
    EXPECT_EQ(config->readFile("version.txt"), "0.0") << "and is created";
    Global::instance()->resourceVersion = "1.2.0";
    EXPECT_TRUE(config->readVersion());
}

// A field of the wrong kind is reported once for the whole read, however many rows have it: a bundle of
// 2,000 rows with a broken list text opens one "Assert error" box, not 2,000.
TEST_F(ConfigLogicTest, AFieldOfTheWrongKindIsReportedOncePerRead) {
    ordered_json bundle = smallBundle();
    ordered_json& builds = bundle["build"];
    // Each of these rows has two broken fields: "acts" is a text that is no list, and "price" is
    // an object where a number is expected.
    for (int i = 0; i < 2000; ++i)
        builds.push_back(
            {{"code", "x" + std::to_string(i)}, {"type", "chair"}, {"acts", "not a list"}, {"price", {{"a", "1"}}}});
    testsupport::LogCapture log;
    ConfigLogic* config = loaded(bundle);
    // The 4000 broken fields give a single box, shown for the read as a whole.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Assert error");
    EXPECT_NE(engine::shownMessageBoxes()[0].text.find("function:readAllConfig"), std::string::npos);
    EXPECT_TRUE(log.contains("configuration field \"acts\" of the wrong kind in 2000 rows"));
    EXPECT_TRUE(log.contains("configuration field \"price\" of the wrong kind in 2000 rows"));
    // One error line for each field name, with its number of rows, and none for single rows.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    // The rows themselves are taken, the broken fields empty.
    ASSERT_NE(config->getBuildConfigByCode("x1999"), nullptr);
    // A broken list field still holds an empty list and not null, so code that walks it needs no
    // extra check.
    EXPECT_EQ(config->getBuildConfigByCode("x1999")->acts->count(), 0u);
    EXPECT_EQ(config->getBuildConfigByCode("x1999")->price, 0);
    EXPECT_EQ(config->getBuildConfigByCode("b1")->acts->count(), 1u);

    // Outside a read a broken list text is the bridge's own box, as before.
    engine::clearShownMessageBoxes();
    // The collecting of reports belongs to a read in progress; without one the fault is shown at
    // once. The returned list is of no interest here.
    ConfigRecord::parseList("not a list");
    EXPECT_EQ(engine::shownMessageBoxes().size(), 1u);
}

TEST_F(ConfigLogicTest, DrinkLevelMaterialsAreOwnedItemRecordsWithTheirItemRows) {
    ordered_json bundle = smallBundle();
    // The item text of level 2 mixes a full entry, a code without an item row, a 7 that is no
    // object, and an entry without a count. Level 3 has no item text at all.
    bundle["drinkConfig"] =
        ordered_json::array({{{"rank", "1"},
                              {"level", "2"},
                              {"coins", "10"},
                              {"item", R"([{"code":"i2","num":"3"},{"code":"zz","num":"1"},7,{"code":"i1"}])"}},
                             {{"rank", "1"}, {"level", "3"}, {"coins", "20"}}});
    ConfigLogic* config = loaded(bundle);
    const DrinkConfig* level = config->getDrinkConfig(1, 2);
    ASSERT_NE(level, nullptr);
    std::vector<std::string> items;
    for (engine::Ref* object : *level->items) {
        const auto* item = dynamic_cast<const ItemObj*>(object);
        // The entries must be ItemObj records and not plain dictionaries; a null from the cast
        // ends the test before it is used.
        ASSERT_NE(item, nullptr);
        // A code the item table lacks keeps an empty row; a missing count reads 0.
        items.push_back(item->code + "x" + std::to_string(item->num) + ":" + std::to_string(item->config.discount));
    }
    // The 7 is skipped and the other three keep their order. The last number is the discount of
    // the joined item row: 3 for i2, and 0 for i1, whose later row has none.
    EXPECT_EQ(items, (std::vector<std::string>{"i2x3:3", "zzx1:0", "i1x0:0"}));
    EXPECT_EQ(config->getDrinkConfig(1, 3)->items->count(), 0u);
}

TEST_F(ConfigLogicTest, StarCardLevelsWithTheSameListTextsShareWhatWasReadFromThem) {
    ordered_json bundle = smallBundle();
    const std::string attribute = R"([{"attr":"1","num":"5"},{"attr":"2","num":"0.5"}])";
    bundle["cardConfig"] = ordered_json::array();
    bundle["cardLvConfig"] = ordered_json::array();
    // Three cards with four levels each make twelve rows. Levels 0 to 2 share one attribute text
    // and level 3 has its own; level 2 has a broken item text, which makes one broken row for each
    // card.
    for (int card = 0; card < 3; ++card) {
        const std::string code = "s" + std::to_string(card);
        bundle["cardConfig"].push_back({{"code", code}, {"name", code}, {"rank", "1"}});
        for (int lv = 0; lv < 4; ++lv)
            bundle["cardLvConfig"].push_back({{"code", code},
                                              {"lv", std::to_string(lv)},
                                              {"rank", "1"},
                                              {"attribute", lv == 3 ? R"([{"attr":"1","num":"9"}])" : attribute},
                                              {"item", lv == 2 ? "no list" : R"([{"code":"i1","num":"2"}])"}});
    }
    testsupport::LogCapture log;
    ConfigLogic* config = loaded(bundle);
    const StarCardConfig* first = config->getStarCardConfigByCode("s0_0_1");
    const StarCardConfig* other = config->getStarCardConfigByCode("s2_1_1");
    const StarCardConfig* own = config->getStarCardConfigByCode("s1_3_1");
    ASSERT_TRUE(first && other && own);
    // Attributes are looked up by their number and returned as text, so 0.5 keeps its fraction; a
    // number the list lacks gives "".
    EXPECT_EQ(first->attributeText(1), "5");
    EXPECT_EQ(first->attributeText(2), "0.5");
    EXPECT_EQ(own->attributeText(1), "9");
    EXPECT_EQ(own->attributeText(2), "");
    ASSERT_EQ(first->item->count(), 1u);
    EXPECT_EQ(ConfigRecord::textOf(static_cast<engine::Dictionary*>(first->item->objectAtIndex(0)), "num"), "2");
    // One text, one parse: the records hold the same lists.
    EXPECT_EQ(first->item.get(), other->item.get());
    EXPECT_EQ(first->attributes.get(), other->attributes.get());
    EXPECT_NE(first->attributes.get(), own->attributes.get());
    // A broken text is counted for every row that holds it, and reads as an empty list.
    EXPECT_EQ(config->getStarCardConfigByCode("s1_2_1")->item->count(), 0u);
    // The count is of rows and not of parses: level 2 of three cards makes 3, although the text is
    // the same.
    EXPECT_TRUE(log.contains("configuration field \"item\" of the wrong kind in 3 rows"));
}

// A bundle read section by section that turns out broken after its first sections were read loads
// nothing and is reported as a broken text only: no report of the fields read before the fault.
TEST_F(ConfigLogicTest, ABundleBrokenAfterItsFirstSectionsLoadsNothingAndReportsOnce) {
    ordered_json bundle = smallBundle();
    // A field of the wrong kind near the start of the bundle, which is met before the fault at its
    // end.
    bundle["build"].push_back({{"code", "x1"}, {"acts", "not a list"}});
    std::string text = bundle.dump();
    // The comma before the closing bracket makes the list invalid JSON. It is inserted before the
    // last brace, so the sections ahead of it are well formed.
    text.insert(text.rfind('}'), R"(, "zzz": [1,])");
    writeText(text);
    testsupport::LogCapture log;
    ConfigLogic* config = ConfigLogic::create();
    EXPECT_FALSE(config->readAllConfig());
    // The rows read before the fault must not stay behind: a bundle is taken whole or not at all.
    EXPECT_EQ(config->getBuildConfigByCode("b1"), nullptr);
    EXPECT_EQ(config->shownRetryBoxes(), std::vector<std::string>{"配置文件下载失败"});
    ASSERT_FALSE(engine::shownMessageBoxes().empty());
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Assert error");
    // The box names the decoding function and not readAllConfig, so it reports the broken text and
    // not a field.
    EXPECT_NE(engine::shownMessageBoxes()[0].text.find("function:deserializeAsConstChar"), std::string::npos);
    // The counts gathered for "acts" are dropped together with the tables.
    EXPECT_FALSE(log.contains("configuration field \"acts\""));
}

namespace {

// Fields joined by "|", containers in their written form.
struct Line {
    std::ostringstream out;
    template <class T>
    Line& operator<<(const T& value) {
        // The bar behind each value keeps neighbours apart: 1 and 23 must not read the same as 12
        // and 3.
        out << value << '|';
        return *this;
    }
    // For a list or a table the compiler prefers these overloads to the template. They write the
    // contents and not the address, which would differ between two loads.
    Line& operator<<(const engine::RefPtr<engine::Array>& list) {
        return *this << JsonDictCodec::serializeDictionary(list.get());
    }
    Line& operator<<(const engine::RefPtr<engine::Dictionary>& table) {
        return *this << JsonDictCodec::serializeDictionary(table.get());
    }
};

// Every table of the loaded configuration, every record with every field, in table order where a
// lookup shows it and in the bundle's row order otherwise.
std::vector<std::string> everyTable(ConfigLogic* config, const ordered_json& bundle) {
    // The bundle serves only to know which keys to ask for; the values come from the lookups. A
    // row that a load failed to take adds no line, so the loss shows in the comparison. The walk
    // also changes the random seed and, in Global, the events text, the server time and the login
    // days, so a caller starts the next load from reset singletons.
    std::vector<std::string> lines;
    auto add = [&](const std::string& table, const Line& line) { lines.push_back(table + ": " + line.out.str()); };
    auto rows = [&](const char* section) {
        std::vector<ordered_json> found;
        // Rows that are no objects are left out, because asking them for a member would throw.
        for (const ordered_json& row : bundle.value(section, ordered_json::array()))
            if (row.is_object()) found.push_back(row);
        return found;
    };
    // The keys must be stored as text here: a JSON number would make value() throw. A missing
    // member gives "" and so 0.
    auto number = [](const ordered_json& row, const char* key) { return std::atoi(row.value(key, "").c_str()); };
    for (const auto& element : *config->getBuildTypeGroups())
        for (engine::Ref* entry : *static_cast<engine::Array*>(element.getObject())) {
            auto* b = static_cast<BuildConfig*>(entry);
            Line line;
            // The last value on the line tells whether the group and the lookup by code hold the
            // same object.
            line << element.getStrKey() << b->code << b->width << b->height << b->skincode << b->icon << b->price
                 << b->sellPrice << b->type << b->degree << b->buytype << b->sit << b->effect << b->pointNum << b->x1
                 << b->y1 << b->x2 << b->y2 << b->unlock << b->rectWidth << b->rectHeight << b->rectOrgin << b->sale
                 << b->vip << b->luxury << b->discounted << b->onwall << (b == config->getBuildConfigByCode(b->code));
            // These entries are records and not dictionaries, so the general written form of a
            // list is not used and their fields are added one by one.
            for (engine::Ref* act : *b->acts)
                line << static_cast<ActConfig*>(act)->x << static_cast<ActConfig*>(act)->y
                     << static_cast<ActConfig*>(act)->d;
            add("build", line);
        }
    for (const auto& row : rows("scene"))
        if (SceneConfig* s = config->getSceneConfigByLevel(number(row, "level")))
            add("scene", Line() << s->level << s->col << s->row << s->unlock << s->degree << s->coins << s->x << s->y
                                << s->add << s->name);
    for (const auto& row : rows("fashion"))
        if (FashionConfig* f = config->getFashionConfigByCode(row.value("code", "")))
            add("fashion", Line() << f->code << f->icon << f->charm << f->sex << f->cash << f->coins << f->card
                                  << f->owned << f->sale << f->vip << f->discounted);
    for (const auto& row : rows("land"))
        if (LandConfig* l = config->getLandConfig(number(row, "col"), number(row, "row")))
            add("land", Line() << l->col << l->row << l->coins << l->flow);
    for (const auto& row : rows("drinks"))
        if (DrinkCf* d = config->getDrinkCf(row.value("code", ""), number(row, "level")))
            add("drinks", Line() << d->code << d->icon << d->rank << d->level << d->unlock << d->buyPrice
                                 << d->sellPrice << d->sellTime << d->specNum << d->type << d->spec);
    add("drink codes", Line() << JsonDictCodec::serializeDictionary(config->getDrinkCodeSet()));
    for (const auto& row : rows("item"))
        if (ItemConfig* i = config->getItemConfig(row.value("code", "")))
            add("item", Line() << i->code << i->skin << i->icon << i->buytype << i->price << i->sellprice << i->type
                               << i->sale << i->used << i->card << i->vip << i->hot << i->discount << i->commend
                               << i->json << i->box);
    for (const auto& row : rows("lang")) {
        // This lookup gives a made row for an unknown code and so needs no null check; a lost row
        // would show as a name equal to its code.
        Lang* l = config->getLangByCode(row.value("code", ""));
        add("lang", Line() << l->code << l->name << l->desc);
    }
    for (const auto& row : rows("drinkRank"))
        if (DrinkRank* d = config->getDrinkRank(number(row, "rank"), number(row, "level")))
            add("drinkRank", Line() << d->rank << d->cups << d->level << d->coins << d->cd << d->cash);
    for (const auto& row : rows("player"))
        if (PlayerConfig* p = config->getPlayerConfigByLevel(number(row, "level")))
            add("player", Line() << p->level << p->xp << p->cp << p->friends << p->system);
    auto task = [](TaskConfig* t) {
        // The chain gives a reference to a temporary Line, and its stream can't be copied, so the
        // result is moved out before the temporary ends.
        return std::move(Line() << t->code << t->type << t->unlock << t->parent << t->name << t->desc << t->reward
                                << t->rewarddesc << t->goaltype << t->goalcode << t->gpay << t->goalnum << t->xp
                                << t->coins << t->index);
    };
    for (engine::Ref* t : *config->getAllTask()) add("task", task(static_cast<TaskConfig*>(t)));
    for (const auto& row : rows("dailytask"))
        if (TaskConfig* t = config->getDailyConfigByCode(row.value("code", ""))) add("dailytask", task(t));
    for (const auto& row : rows("partyEvent")) {
        if (PartyDrink* d = config->getPartyDrinkByCode(row.value("code", "")))
            add("partyEvent", Line() << d->id << d->code << d->name << d->price << d->icon);
        // Added for each party row, also for those that are no party drink, so that the answer 0
        // is compared as well.
        add("party pay", Line() << config->getPartyDrinkPay(row.value("param", "")));
    }
    for (engine::Ref* entry : *config->getAllLogins()) {
        auto* l = static_cast<LoginRewardConfig*>(entry);
        add("loginReward", Line() << l->code << l->icon << l->name << l->day << l->type << l->num);
    }
    for (const auto& row : rows("drinkConfig"))
        if (DrinkConfig* d = config->getDrinkConfig(number(row, "rank"), number(row, "level"))) {
            Line line;
            line << d->rank << d->level << d->coins;
            for (engine::Ref* entry : *d->items) {
                auto* item = static_cast<ItemObj*>(entry);
                // The joined item row is written along with the material, so a join that went
                // wrong shows here.
                line << item->code << item->num << item->config.code << item->config.price;
            }
            add("drinkConfig", line);
        }
    for (engine::Ref* entry : *config->getAllMuscis()) {
        auto* m = static_cast<Music*>(entry);
        add("music", Line() << m->code << m->name << m->author << m->playTime << m->price << m->source);
    }
    for (const auto& row : rows("lvReward"))
        if (LvReward* l = config->getLvRewardByLv(number(row, "lv"))) add("lvReward", Line() << l->lv << l->reward);
    for (const auto& row : rows("employee"))
        if (EmployeeConfig* e = config->getEmployeeConfig(number(row, "level")))
            add("employee", Line() << e->level << e->degree);
    // Tips can only be had by drawing. The fixed seed makes both loads draw the same sequence, so
    // equal lines mean equal tips in equal order.
    engine::Random::seed(7);
    for (int draw = 0; draw < 40; ++draw) add("tip", Line() << config->getRandTip());
    std::string events;
    for (const auto& row : rows("event")) events += (events.empty() ? "" : ",") + row.value("eventid", "");
    // Events are reached through the player's events text alone, so it is filled with the ids from
    // the bundle, for example "[1,3]" for the small one.
    Global::instance()->ownPlayer.events = "[" + events + "]";
    for (engine::Ref* entry : *config->getEvents()) {
        auto* e = static_cast<EventCf*>(entry);
        add("event",
            Line() << e->eventid << e->title << e->icon << e->content << e->award << e->start << e->ent << e->forever);
    }
    for (const auto& row : rows("vip"))
        if (VipConfig* v = config->getVipConfig(number(row, "lv")))
            add("vip", Line() << v->lv << v->fightTime << v->addDrink << v->employeeTime << v->effectParty
                              << v->vipBuild << v->vipFashion << v->partyTold << v->kingSound << v->protect
                              << v->everProtect << v->taskRefresh << v->partyDrink << v->cdDrink << v->onepoint
                              << v->exp << v->desc << v->descList);
    for (const auto& row : rows("event3")) {
        std::tm day{};
        // A row is found only by the date of the server time, so its day is taken apart to set the
        // clock to it. A text that is not three numbers is passed over.
        if (std::sscanf(row.value("day", "").c_str(), "%d-%d-%d", &day.tm_year, &day.tm_mon, &day.tm_mday) != 3)
            continue;
        // The tm fields count years from 1900 and months from 0: 2024-05-01 becomes 124 and 4.
        day.tm_year -= 1900;
        day.tm_mon -= 1;
        // Noon leaves room on both sides, so the date stays the same when the zone of mktime and
        // the offset of the engine clock differ by less than twelve hours.
        day.tm_hour = 12;
        // A negative value lets mktime find out whether summer time applies.
        day.tm_isdst = -1;
        Global::instance()->serverTime = std::mktime(&day);
        if (Event3Config* e = config->getEvent3Config())
            add("event3", Line() << config->getEvent3CurDay() << e->day << e->cash1 << e->reward1 << e->cash2
                                 << e->reward2 << e->cash3 << e->reward3 << e->rewards);
    }
    // Each count of login days is tried; a day without a row adds no line.
    for (int days = 1; days <= 7; ++days) {
        Global::instance()->loginDays = days;
        if (Event7Config* e = config->getEvent7Config())
            add("event7", Line() << e->day << e->rewards << e->taskdesc1 << e->taskdesc2 << e->taskdesc3
                                 << e->rewardDesc1 << e->rewardDesc2 << e->rewardDesc3 << e->rewardDesc);
    }
    for (const auto& element : *config->getSecWorkConfig()) {
        auto* s = static_cast<SecWorkConfig*>(element.getObject());
        add("secWork",
            Line() << element.getStrKey() << s->work << s->coins << s->time << s->min << s->max << s->unlock);
    }
    for (const auto& element : *config->getSecretaryConfig()) {
        auto* s = static_cast<SecretaryConfig*>(element.getObject());
        // This table has integer keys, while the one for secretary work has text keys, hence the
        // different key calls.
        add("secretary",
            Line() << element.getIntKey() << s->level << s->skin << s->exp << s->degree << s->secAdd << s->secFlow);
    }
    for (const auto& row : rows("lineReward"))
        if (LineRewardConfig* l = config->getLineRewardByIndex(number(row, "index")))
            add("lineReward", Line() << l->index << l->time << l->reward);
    for (const auto& element : *config->getAllStarCardConfig()) {
        auto* s = static_cast<StarCardConfig*>(element.getObject());
        // The key is written with the record, so a record stored under a wrong level or rank is
        // noticed.
        add("card", Line() << element.getStrKey() << s->code << s->lv << s->sex << s->name << s->skin << s->icon
                           << s->rank << s->attributes << s->item << s->starlight << s->lang);
    }
    for (const auto& element : *config->getAllStarCardRankConfig()) {
        auto* s = static_cast<StarCardRankConfig*>(element.getObject());
        add("cardRank",
            Line() << element.getIntKey() << s->rank << s->starlight << s->resolveItem << s->item << s->coins);
    }
    return lines;
}

}  // namespace

// The shipped bundle read in place fills every table as its whole read does. A member name with an
// escape keeps a text from being split, so the second load reads the same bundle whole.
TEST_F(ConfigLogicTest, TheShippedBundleReadInPlaceFillsEveryTableAsItsWholeReadDoes) {
    const auto shipped = engine::FileUtils::getInstance()->getFileData(LUMIVANE_TOOLS_DATA "/files/json/all.json");
    ASSERT_TRUE(shipped);
    // One parse gives the keys for both loads, so the two walks ask the same questions.
    const ordered_json bundle = ordered_json::parse(*shipped);
    std::string whole = *shipped;
    // In a raw string the escape stays as six characters and reaches the file as such; an ordinary
    // literal would turn it into a space. The added section is empty and unused, so the tables
    // must come out the same.
    whole.insert(whole.rfind('}'), R"(, "unused\u0020": [])");
    std::vector<std::string> tables[2];
    for (int read = 0; read < 2; ++read) {
        // Without the reset the second round would find the tables already loaded and compare the
        // first load with itself.
        Singletons::resetAll();
        Global::instance()->writablePath = files.writable();
        writeText(read == 0 ? *shipped : whole);
        testsupport::LogCapture log;
        ConfigLogic* config = ConfigLogic::create();
        ASSERT_TRUE(config->readAllConfig());
        tables[read] = everyTable(config, bundle);
        EXPECT_TRUE(engine::shownMessageBoxes().empty());
    }
    // Two empty lists would also be equal, so this makes sure that the tables were really walked.
    EXPECT_GT(tables[0].size(), 900u);
    EXPECT_EQ(tables[0], tables[1]);
}

// Each card row joins every level row of its code, in the level rows' order; the records go in card
// by card, so a key made again (a card code given twice, a level row repeated) replaces its record and
// moves to the end. Read in place and whole alike.
TEST_F(ConfigLogicTest, StarCardsJoinCardByCardInLevelOrder) {
    // Card a is given twice and card c has no level row. Among the level rows, z has no card, and
    // level 1 of both a and b is repeated.
    ordered_json bundle = smallBundle();
    bundle["cardConfig"] = ordered_json::parse(R"([
        {"code": "a", "name": "A1", "rank": "1", "skin": "sa"}, {"code": "b", "name": "B", "rank": "1"},
        {"code": "a", "name": "A2", "rank": "2", "sex": "1"}, {"code": "c", "name": "C"}, "no row"])");
    bundle["cardLvConfig"] = ordered_json::parse(R"([
        {"code": "b", "lv": "1", "rank": "3"}, {"code": "a", "lv": "1", "rank": "1", "starlight": "4"},
        {"code": "z", "lv": "1"}, {"code": "a", "lv": "2", "rank": "1"}, "no row",
        {"code": "b", "lv": "1", "rank": "3", "icon": "later"}, {"code": "a", "lv": "1", "rank": "1", "icon": "again"}])");
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "whole" : "in place");
        // The second round needs an unloaded instance, or its text would never be read.
        Singletons::resetAll();
        Global::instance()->writablePath = files.writable();
        std::string text = bundle.dump();
        if (whole) text.insert(text.rfind('}'), R"(, "unused\u0020": [])");
        writeText(text);
        ConfigLogic* config = ConfigLogic::create();
        ASSERT_TRUE(config->readAllConfig());
        std::vector<std::string> cards;
        for (const auto& e : *config->getAllStarCardConfig()) {
            const auto* s = static_cast<const StarCardConfig*>(e.getObject());
            cards.push_back(e.getStrKey() + ":" + s->name + ":" + s->skin + ":" + s->icon + ":" +
                            joined({s->sex, s->rank, s->lv, s->starlight}));
        }
        // A1 makes a_1_1 and a_2_1, b makes b_1_3, and A2 then makes both a keys again, which
        // moves them behind b. Within A2 the repeated level 1 row comes last, so a_1_1 ends the
        // list. Replaced records are not merged: the skin "sa" of A1 and the starlight 4 of the
        // first level row are gone. A missing skin or icon reads ".png", since the ending is added
        // to the empty name too.
        EXPECT_EQ(cards, (std::vector<std::string>{"b_1_3:B:.png:later.png:0,3,1,0", "a_2_1:A2:.png:.png:1,1,2,0",
                                                   "a_1_1:A2:.png:again.png:1,1,1,0"}));
    }
}
