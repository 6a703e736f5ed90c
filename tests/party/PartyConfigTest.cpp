// A party configuration row read from its table dictionary.
#include <gtest/gtest.h>

#include "party/PartyConfig.h"
#include "party/PartyDrink.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// Builds configuration rows from small dictionaries and checks that text is kept as it is, that
// type and point become integers, and that absent keys leave empty strings or 0. A default drink
// is checked for the same empty state.
class PartyConfigTest : public EngineTest {};
}  // namespace

TEST_F(PartyConfigTest, ReadsEveryKeyAndMissingOnesAsEmpty) {
    PartyConfig* c = PartyConfig::create(replyDict({
        {"code", "3001"},
        {"param", "p4"},
        {"name", "香槟"},
        {"type", "4"},
        {"pay", R"([{"code":"coins","num":"200"}])"},
        {"point", "12"},
        {"reward", "r"},
        {"goalreward", "g"},
        {"goalcost", "gc"},
        {"icon", "pd_01"},
    }));
    EXPECT_EQ(c->code, "3001");
    EXPECT_EQ(c->param, "p4");
    EXPECT_EQ(c->name, "香槟");
    EXPECT_EQ(c->type, 4);
    EXPECT_EQ(c->pay, R"([{"code":"coins","num":"200"}])");
    EXPECT_EQ(c->point, 12);
    EXPECT_EQ(c->reward, "r");
    EXPECT_EQ(c->goalreward, "g");
    EXPECT_EQ(c->goalcost, "gc");
    EXPECT_EQ(c->icon, "pd_01");
    // The new row has a count of one that belongs to the caller, so each row here is released by
    // hand.
    EXPECT_EQ(c->retainCount(), 1u);
    c->release();

    // Text that is no number, such as "x", reads as 0.
    PartyConfig* bare = PartyConfig::create(replyDict({{"type", "x"}}));
    EXPECT_EQ(bare->type, 0);
    EXPECT_EQ(bare->point, 0);
    EXPECT_EQ(bare->code, "");
    EXPECT_EQ(bare->pay, "");
    bare->release();

    PartyDrink drink;
    EXPECT_EQ(drink.id, 0);
    EXPECT_EQ(drink.price, 0);
    EXPECT_EQ(drink.code + drink.name + drink.icon, "");
}
