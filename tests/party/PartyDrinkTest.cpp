// The party drink made from a party row: its id, icon, and the code and price of its first pay entry.
#include <gtest/gtest.h>

#include "engine/io/MessageBox.h"
#include "party/PartyConfig.h"
#include "party/PartyDrink.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// Makes a drink from a configuration row for several pay texts and checks its fields. The row's
// own code becomes the drink's numeric id, while the drink's code comes from the pay entry.
class PartyDrinkTest : public EngineTest {};
}  // namespace

TEST_F(PartyDrinkTest, TakesTheFirstPayEntry) {
    engine::clearShownMessageBoxes();
    // With two entries the first wins: beer at 30, not wine at 99. An empty list or text leaves no
    // code and price 0, and an entry without num keeps its code at price 0.
    const struct {
        const char* code;
        const char* pay;
        int id;
        const char* drinkCode;
        int price;
    } cases[] = {
        {"300001", R"([{"code":"beer","num":"30"},{"code":"wine","num":"99"}])", 300001, "beer", 30},
        {"300002", "[]", 300002, "", 0},
        {"300003", "", 300003, "", 0},
        {"x", R"([{"code":"rum"}])", 0, "rum", 0},
    };
    for (const auto& c : cases) {
        PartyConfig* row = PartyConfig::create(replyDict({{"code", c.code}, {"icon", "pd1"}, {"pay", c.pay}}));
        PartyDrink* drink = PartyDrink::create(row);
        EXPECT_EQ(drink->retainCount(), 1u);
        EXPECT_EQ(drink->id, c.id) << c.code;
        EXPECT_EQ(drink->icon, "pd1");
        EXPECT_EQ(drink->code, c.drinkCode) << c.code;
        EXPECT_EQ(drink->price, c.price) << c.code;
        EXPECT_EQ(drink->name, "");
        drink->release();
        row->release();
    }
    // Even the empty pay text must not bring up a message box.
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}
