// The club's drink records from the load reply and the drink table, lookups, and the due capacity extensions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemObj.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"

namespace {

// The gaps in the table matter as much as the rows. Beer has levels 0 to 2, wine skips from 1 to
// 4, rum has level 0 alone and gin has no row. Rank 2 has no second capacity level, and item22 has
// no "item" row. The "item" of drinkConfig is JSON text inside a JSON string and is parsed a
// second time.
const char* kBundle = R"JSON({
  "drinks": [
    {"code": "beer", "level": "0", "rank": "1"},
    {"code": "beer", "level": "1", "rank": "1", "sellPrice": "30", "spec": "item21"},
    {"code": "beer", "level": "2", "rank": "1", "spec": "item21", "specNum": "4"},
    {"code": "wine", "level": "0", "rank": "2", "type": "1", "spec": "item22"},
    {"code": "wine", "level": "1", "rank": "2", "type": "1", "unlock": "3"},
    {"code": "wine", "level": "4", "rank": "2"},
    {"code": "rum", "level": "0", "rank": "2"}
  ],
  "drinkRank": [
    {"rank": "1", "level": "1", "cups": "40"}, {"rank": "1", "level": "2", "cups": "60", "cd": "600"},
    {"rank": "2", "level": "1", "cups": "30"}
  ],
  "drinkConfig": [{"rank": "1", "level": "2", "coins": "500", "item": "[{\"code\":\"item21\",\"num\":\"3\"}]"}],
  "item": [{"code": "item21", "icon": "malt"}]
})JSON";

// Loads drinks from hand-made replies and checks the records that DrinkLogic joins from the reply
// and the table. Codes posted under ADD_DRINK_OK collect in added, in the order of posting.
class DrinkLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The center is emptied before the observer is added; the other way round the reset would
        // remove it and added would stay empty.
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "ADD_DRINK_OK", [this](engine::Ref* object) {
            auto* code = static_cast<engine::String*>(object);
            // An observer finds the drink it is told of.
            added.push_back(code->getString() + (logic()->getDrinkByCode(code->getString()) ? "" : " (missing)"));
        });
    }
    void TearDown() override {
        Singletons::resetAll();
        // The observer captures this fixture, so it has to go before the fixture does.
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    static DrinkLogic* logic() { return DrinkLogic::create(); }
    // Values are strings even for numbers, as in the server's replies, so the loader's own
    // conversion is tested too.
    static engine::Dictionary* row(std::initializer_list<std::pair<const char*, const char*>> entries) {
        auto* d = engine::Dictionary::create();
        for (auto [k, v] : entries) d->setObject(engine::String::create(v), k);
        return d;
    }
    // With no rows this still gives an empty "p" list, which differs from a reply that has no "p"
    // at all.
    static engine::Dictionary* reply(std::initializer_list<engine::Dictionary*> rows) {
        auto* list = engine::Array::create();
        for (auto* r : rows) list->addObject(r);
        auto* d = engine::Dictionary::create();
        d->setObject(list, "p");
        return d;
    }
    // Keeps the order of the array, so the tests that compare codes also check the order of the
    // records.
    static std::vector<std::string> codes(engine::Array* drinks) {
        std::vector<std::string> out;
        for (engine::Ref* d : *drinks) out.push_back(static_cast<Drink*>(d)->code);
        return out;
    }
    std::vector<std::string> added;
};

}  // namespace

TEST_F(DrinkLogicTest, LoadJoinsOwnedDrinksWithTheirRowsAndLocksTheRest) {
    testsupport::LoadedConfig config(kBundle);
    // Beer has rows and gin has none, so one reply covers both the join and the drop.
    logic()->loadDrinksOk(reply({row({{"code", "beer"}, {"level", "1"}, {"id", "7"}, {"tankage", "1"}, {"num", "12"}}),
                                 row({{"code", "gin"}, {"level", "1"}, {"id", "8"}, {"tankage", "1"}})}));
    EXPECT_TRUE(logic()->loaded);

    Drink* beer = logic()->getDrinkByCode("beer");
    ASSERT_NE(beer, nullptr);
    EXPECT_TRUE(beer->open);
    EXPECT_EQ(beer->id, 7);
    EXPECT_EQ(beer->num, 12);
    EXPECT_EQ(beer->drinkCf.sellPrice, 30);
    // Capacity comes from drinkRank by the drink's rank and its "tankage", not by its level: rank
    // 1 gives 40 at capacity level 1 and 60 at level 2.
    EXPECT_EQ(beer->capacity, 40);
    EXPECT_EQ(beer->nextCapacity, 60);
    EXPECT_EQ(beer->nextTankageRank.cd, 600);
    EXPECT_EQ(beer->nextLevelConfig.coins, 500);
    // The count guards the objectAtIndex(0) below and shows that the inner JSON text was parsed
    // into one item.
    ASSERT_EQ(beer->nextLevelConfig.items->count(), 1u);
    EXPECT_EQ(static_cast<ItemObj*>(beer->nextLevelConfig.items->objectAtIndex(0))->num, 3);
    // The next level's special material: this row's "spec" with the next row's "specNum".
    ASSERT_TRUE(beer->specItem);
    EXPECT_EQ(beer->specItem->code, "item21");
    EXPECT_EQ(beer->specItem->num, 4);
    EXPECT_EQ(beer->specItem->config.icon, "malt");

    // Never owned: a record of level 0 with id -1, not open; its lock text comes from its level-1 row.
    Drink* wine = logic()->getDrinkByCode("wine");
    ASSERT_NE(wine, nullptr);
    EXPECT_EQ(wine->id, -1);
    EXPECT_EQ(wine->level, 0);
    EXPECT_FALSE(wine->open);
    // The record has drink level 0, but its capacity is that of capacity level 1: 30 for rank 2.
    // There is no level 2 for that rank, so the next capacity is 0.
    EXPECT_EQ(wine->capacity, 30);
    EXPECT_EQ(wine->nextCapacity, 0);
    ASSERT_TRUE(wine->specItem);
    EXPECT_EQ(wine->specItem->code, "item22");
    EXPECT_EQ(wine->specItem->num, 0);  // its level-1 row names no count

    // A code the table does not know is dropped; a table code that nobody owns still has its record.
    EXPECT_EQ(logic()->getDrinkByCode("gin"), nullptr);
    EXPECT_NE(logic()->getDrinkByCode("rum"), nullptr);
    EXPECT_EQ(codes(logic()->getAllOpenDrinks()), (std::vector<std::string>{"beer"}));
    // Locked records are built without a post, so an observer hears just of drinks the player
    // owns.
    EXPECT_EQ(added, (std::vector<std::string>{"beer"}));
    // The tabs: by the type of the current level's row, open or not.
    EXPECT_EQ(codes(logic()->getDrinksByType(1)), (std::vector<std::string>{"wine"}));
    // Neither beer's nor rum's row has a "type", and a missing one counts as 0.
    EXPECT_EQ(codes(logic()->getDrinksByType(0)), (std::vector<std::string>{"beer", "rum"}));
}

TEST_F(DrinkLogicTest, GuideOpensEveryDrinkNobodyOwnsAtLevelFour) {
    testsupport::LoadedConfig config(kBundle);
    Global::instance()->inGuide = true;
    // The reply has no "p", so no drink is owned and the guide's rule applies to all three codes.
    logic()->loadDrinksOk(engine::Dictionary::create());
    Drink* wine = logic()->getDrinkByCode("wine");
    ASSERT_NE(wine, nullptr);
    EXPECT_TRUE(wine->open);
    EXPECT_EQ(wine->level, 4);
    EXPECT_EQ(wine->num, 100);
    // The 1000 is in no row of the bundle, so it comes from the guide's own path and not from the
    // join with drinkRank.
    EXPECT_EQ(wine->nextCapacity, 1000);
    // Beer and rum have no level-4 row and are opened all the same. The order is that of each
    // code's first row in the table.
    EXPECT_EQ(codes(logic()->getAllOpenDrinks()), (std::vector<std::string>{"beer", "wine", "rum"}));
}

TEST_F(DrinkLogicTest, PutKeepsTheOrderOfTheRecordAlreadyThere) {
    // putDrink needs no loaded table, so bare records do. Records b and c share a code on purpose:
    // the pointer is what tells them apart after the replacement. The RefPtrs keep all three
    // alive, also the one that is replaced.
    engine::RefPtr<Drink> a = engine::adopt(new Drink()), b = engine::adopt(new Drink()),
                          c = engine::adopt(new Drink());
    a->code = "a";
    b->code = "b";
    c->code = "b";
    a->open = b->open = c->open = true;
    EXPECT_EQ(logic()->getDrinkByCode("a"), nullptr);
    logic()->putDrink(a.get(), "a");
    logic()->putDrink(b.get(), "b");
    logic()->putDrink(a.get(), "a");  // the same record: no move to the end
    EXPECT_EQ(codes(logic()->getAllOpenDrinks()), (std::vector<std::string>{"a", "b"}));
    logic()->putDrink(c.get(), "b");
    // A different record under a known code takes the place of the old one, so a Drink pointer
    // fetched before a put may no longer be the current record.
    EXPECT_EQ(logic()->getDrinkByCode("b"), c.get());
    EXPECT_EQ(logic()->getDrinkByCode("a")->id, -1);  // never owned
}
