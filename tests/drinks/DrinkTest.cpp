// A club drink read from its reply row.
#include <gtest/gtest.h>

#include "drinks/Drink.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// Checks a drink in two states: freshly constructed, with its defaults, and built by create from a
// reply dictionary whose values are all strings. The second test reads a full row and then one
// holding just a code, which separates constructor defaults from what create writes.
class DrinkTest : public EngineTest {};
}  // namespace

TEST_F(DrinkTest, NewDrinkWasNeverOwned) {
    Drink d;
    EXPECT_EQ(d.id, -1);
    EXPECT_EQ(d.level, 0);
    EXPECT_EQ(d.tankage, 1);
    EXPECT_EQ(d.upgradeTime, 0);
    EXPECT_EQ(d.code, "");
    EXPECT_EQ(d.num + d.capacity + d.objIDOfPlayer + d.nextCapacity + d.upgradeDuration, 0);
    EXPECT_FALSE(d.open);
}

TEST_F(DrinkTest, ReadsItsReplyRow) {
    Drink* d = Drink::create(replyDict({{"level", "3"},
                                        {"id", "4411"},
                                        {"tankage", "2"},
                                        {"num", "57"},
                                        {"upgradeTime", "1700003600"},
                                        {"objIDOfPlayer", "1024"},
                                        {"code", "wine03"}}));
    EXPECT_EQ(d->level, 3);
    EXPECT_EQ(d->id, 4411);
    EXPECT_EQ(d->tankage, 2);
    EXPECT_EQ(d->num, 57);
    EXPECT_EQ(d->upgradeTime, 1700003600);
    EXPECT_EQ(d->objIDOfPlayer, 1024);
    EXPECT_EQ(d->code, "wine03");
    EXPECT_FALSE(d->open);  // the caller opens it
    // The caller owns the one reference that create hands back, so each drink here is ended with
    // an explicit release.
    EXPECT_EQ(d->retainCount(), 1u);
    d->release();

    // Missing keys read as 0, "tankage" and "id" included.
    Drink* bare = Drink::create(replyDict({{"code", "wine01"}}));
    // A new drink starts with tankage 1 and id -1, so these zeros show that create overwrites the
    // defaults even for absent keys.
    EXPECT_EQ(bare->tankage, 0);
    EXPECT_EQ(bare->id, 0);
    EXPECT_EQ(bare->level, 0);
    EXPECT_EQ(bare->code, "wine01");
    bare->release();
}
