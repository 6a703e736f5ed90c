// The secretary record from her replies, the picture set it selects and the heartbeat's work-ended data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"
#include "support/LogCapture.h"
#include "support/ReplyDict.h"

namespace {

// Small tables with known edges: level 3 is the highest, and there is one work more than the four
// that the record keeps. The works without a "time" check that such rows are still taken.
const char* kBundle = R"JSON({
  "secretary": [{"level": "1", "exp": "0"}, {"level": "2", "exp": "100"}, {"level": "3", "exp": "250"}],
  "secWork": [{"work": "work1", "time": "30"}, {"work": "work2", "time": "60"}, {"work": "work3"}, {"work": "work4"},
              {"work": "work5"}]
})JSON";

// Fixture without a game server: replies are handed straight to the logic, and an observer gathers
// what "SEC_WORK_OVER" carries. Tests that need table rows load them themselves; the others run
// with a record alone.
class SecretaryLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Observers and singletons outlive a single test, so both are reset before the new
        // observer is added; a reset after that would undo the setup.
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "SEC_WORK_OVER", [this](engine::Ref* object) {
            auto* text = dynamic_cast<engine::String*>(object);
            workOver.push_back(text ? text->getString() : "<none>");
        });
    }
    void TearDown() override {
        Singletons::resetAll();
        // The observer captures this fixture, so the center is reset before the fixture is
        // destroyed.
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    static SecretaryLogic* logic() { return SecretaryLogic::create(); }
    // The arguments put the work before the experience, unlike the dictionary below: reply("7",
    // "3") means level 7 running work "3". The defaults describe an idle secretary.
    static void reply(const char* level, const char* working = "0", const char* exp = "5", const char* end = "0") {
        logic()->updateSecretaryCache(
            replyDict({{"level", level}, {"exp", exp}, {"working", working}, {"workingEnd", end}}));
    }
    std::vector<std::string> workOver;
};

}  // namespace

// The set number is (level - 1) / 10 + 1 in whole numbers: level 10 gives 9 / 10 + 1 = 1, level 11
// gives 2 and level 101 gives 11. Without a record it is 1.
TEST_F(SecretaryLogicTest, PictureSetFollowsTheLevelInTens) {
    EXPECT_EQ(logic()->getSecretaryKey(), 1);  // no record yet
    const struct {
        const char* level;
        int key;
    } cases[] = {{"1", 1}, {"10", 1}, {"11", 2}, {"20", 2}, {"21", 3}, {"99", 10}, {"100", 10}, {"101", 11}};
    for (const auto& c : cases) {
        reply(c.level);
        EXPECT_EQ(logic()->getSecretaryKey(), c.key) << "level " << c.level;
    }
}

TEST_F(SecretaryLogicTest, RecordReadsItsReplyWithMinusOneAsZero) {
    // The work stays as the text that was sent, while -1 in a number field means none and is
    // stored as 0.
    reply("7", "3", "-1", "-1");
    const Secretary* s = logic()->getSecretaryInfo();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->level, 7);
    EXPECT_EQ(s->exp, 0);
    EXPECT_EQ(s->workingEnd, 0);
    EXPECT_EQ(s->working, "3");
    // A fraction is cut off, so "12.9" is stored as 12.
    reply("7", "0", "12.9", "1700000000");
    EXPECT_EQ(logic()->getSecretaryInfo()->exp, 12);
    EXPECT_EQ(logic()->getSecretaryInfo()->workingEnd, 1700000000);
}

TEST_F(SecretaryLogicTest, RecordTakesItsRowsFromTheTables) {
    testsupport::LoadedConfig config(kBundle);
    logic()->cacheSecretaryInfo();
    logic()->cacheSecWorkInfo();
    EXPECT_EQ(logic()->getSecMaxLevel(), 3);

    // Replies come after the tables are cached, because the record looks up its level, next level
    // and work rows when it is filled.
    reply("2", "work2");
    const Secretary* s = logic()->getSecretaryInfo();
    EXPECT_EQ(s->maxLevel, 3);
    ASSERT_NE(s->levelRow, nullptr);
    EXPECT_EQ(s->levelRow->level, 2);
    ASSERT_NE(s->nextLevelRow, nullptr);
    // This is the "exp" of the level 3 row, the one after her own level 2.
    EXPECT_EQ(s->nextExp, 250);
    ASSERT_NE(s->runningWork, nullptr);
    EXPECT_EQ(s->runningWork->work, "work2");
    // The panels' four works, in order; a fifth work of the table is not among them.
    ASSERT_EQ(s->workRows->count(), 4u);
    EXPECT_EQ(static_cast<SecWorkConfig*>(s->workRows->objectAtIndex(0))->work, "work1");
    EXPECT_EQ(static_cast<SecWorkConfig*>(s->workRows->objectAtIndex(3))->work, "work4");

    // At the highest level there is no next row; an idle secretary ("0") runs no work.
    reply("3", "0");
    s = logic()->getSecretaryInfo();
    EXPECT_EQ(s->nextLevelRow, nullptr);
    // Zero means that there is no next level, so code that divides by it has to check first.
    EXPECT_EQ(s->nextExp, 0);
    EXPECT_EQ(s->runningWork, nullptr);
}

TEST_F(SecretaryLogicTest, WorkEndedTellsTheWorkThatRanAndLevelsUpOnlyWhenTheLevelRose) {
    testsupport::LogCapture log;
    reply("10", "3");
    // The ended work is taken from the record as it stood before this data replaces it, since the
    // data itself already says "0". Level 10 to 10 is no rise.
    logic()->workEndBackCall(replyDict({{"level", "10"}, {"working", "0"}, {"exp", "40"}}));
    EXPECT_FALSE(log.contains("小秘书升级了"));
    EXPECT_EQ(logic()->getSecretaryKey(), 1);

    reply("10", "work4");
    logic()->workEndBackCall(replyDict({{"level", "11"}, {"working", "0"}}));
    EXPECT_TRUE(log.contains("小秘书升级了"));
    EXPECT_EQ(logic()->getSecretaryKey(), 2);
    // The notice carries only the number: "work4" is told as "4", and a plain "3" stays as it is.
    EXPECT_EQ(workOver, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(logic()->getSecretaryInfo()->working, "0");
}

TEST_F(SecretaryLogicTest, WorkEndedBeforeAnyRecordCountsHerAsIdleWithoutALevelUp) {
    testsupport::LogCapture log;
    // With no earlier record there is no work that could have ended, so the notice says "0"
    // although the data names work "2", which goes into the new record.
    logic()->workEndBackCall(replyDict({{"level", "1"}, {"working", "2"}}));
    EXPECT_FALSE(log.contains("小秘书升级了"));
    EXPECT_EQ(workOver, (std::vector<std::string>{"0"}));
    ASSERT_NE(logic()->getSecretaryInfo(), nullptr);
    EXPECT_EQ(logic()->getSecretaryInfo()->working, "2");
}
