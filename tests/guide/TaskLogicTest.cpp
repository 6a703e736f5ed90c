// The quest book's tables from the load reply, the tasks that unlock, and the progress hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/Task.h"
#include "guide/TaskListener.h"
#include "guide/TaskLogic.h"
#include "guide/TipTask.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "staff/StarCardLogic.h"
#include "support/EngineTest.h"
#include "support/LoadedConfig.h"

namespace {

// Seven main tasks behind the finished task "t0", one behind an unfinished parent, one needing level 20,
// and two daily tasks.
const char* kBundle = R"JSON({
  "task": [
    {"code": "t1", "parent": "t0", "unlock": "1", "type": "27", "goalcode": "item11", "goalnum": "5"},
    {"code": "t2", "parent": "t0", "unlock": "1", "type": "7", "goalnum": "3"},
    {"code": "t3", "parent": "t0", "unlock": "1", "type": "7", "goalnum": "2"},
    {"code": "t4", "parent": "t0", "unlock": "1", "type": "6", "goalnum": "100"},
    {"code": "t5", "parent": "t0", "unlock": "1", "type": "27", "goalcode": "item12", "goalnum": "1"},
    {"code": "t6", "parent": "t0", "unlock": "1", "type": "7", "goalnum": "1"},
    {"code": "t7", "parent": "t0", "unlock": "1", "type": "7", "goalnum": "1"},
    {"code": "t8", "parent": "tX", "unlock": "1", "type": "7", "goalnum": "1"},
    {"code": "t9", "parent": "t0", "unlock": "20", "type": "7", "goalnum": "1"}
  ],
  "dailytask": [{"code": "d1", "type": "7", "goalnum": "2"}, {"code": "d2", "type": "10", "goalnum": "50"}]
})JSON";

// Every test starts with t0 finished and the player at level 5, so of the bundle's main tasks t1
// to t7 are eligible, t8 waits for tX and t9 for level 20. The tests work on shared objects, which
// is why both ends of a test reset them.
class TaskLogicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::NotificationCenter::getInstance()->reset();
        Singletons::resetAll();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        Player& own = Global::instance()->ownPlayer;
        // Finished codes stand in one string with a comma before and after each, as in ",t0,t1,".
        // Keep both outer commas when a test changes the list.
        own.tasks = ",t0,";
        own.res.level = 5;
        // The observer writes to this fixture, so TearDown() must reset the centre before the
        // fixture is gone. It is added after the reset above, which would otherwise take it away
        // again.
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "SHOW_NEW_TASK",
                                                               [this](engine::Ref*) { ++newTaskPosts; });
    }
    void TearDown() override {
        // The singletons go first, while the tables they were filled from are still loaded.
        Singletons::resetAll();
        config.reset();
        engine::NotificationCenter::getInstance()->reset();
        EngineTest::TearDown();
    }
    // Tests load through one call and read through the next, so they depend on create() handing
    // back the same quest book each time.
    static TaskLogic* logic() { return TaskLogic::create(); }
    // {"p": [{"code", "num"}, ...]}
    static engine::Dictionary* reply(std::vector<std::pair<const char*, const char*>> entries) {
        // Numbers travel as strings, as in the bundle. With no entries the reply still has a "p"
        // list, only an empty one.
        auto* list = engine::Array::create();
        for (auto [code, num] : entries) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(code), "code");
            entry->setObject(engine::String::create(num), "num");
            list->addObject(entry);
        }
        auto* dict = engine::Dictionary::create();
        dict->setObject(list, "p");
        return dict;
    }
    // Keeps the array's order, so a comparison checks the order of the tasks as well as which ones
    // are there. The cast is unchecked: the array must hold nothing but Task objects.
    static std::vector<std::string> codes(engine::Array* tasks) {
        std::vector<std::string> out;
        for (engine::Ref* t : *tasks) out.push_back(static_cast<Task*>(t)->code);
        return out;
    }
    // Searches the running list afresh on each call and gives null for a code that is not in it,
    // such as t6 while t1 to t5 run. Tests that use the result directly count on the task running.
    static Task* running(const std::string& code) {
        for (engine::Ref* t : *logic()->getRuningTask())
            if (static_cast<Task*>(t)->code == code) return static_cast<Task*>(t);
        return nullptr;
    }

    // Held by pointer so that a test can drop the tables halfway and load others.
    std::unique_ptr<testsupport::LoadedConfig> config;
    // Counts from SetUp() on, posts made during a load included. A test interested in one call
    // sets it to zero just before.
    int newTaskPosts = 0;
};

}  // namespace

TEST_F(TaskLogicTest, LoadKeepsTheFirstFiveEligibleTasksWithTheirProgress) {
    // The reply names t2 before t1, yet the list follows the table. Progress for t8 does not
    // unlock it, and t6 and t7 are eligible but come after the first five.
    logic()->loadTasksOk(reply({{"t2", "1"}, {"t1", "9"}, {"t8", "1"}}));
    EXPECT_EQ(codes(logic()->getRuningTask()), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));
    EXPECT_EQ(running("t1")->num, 5);  // capped at the goal
    EXPECT_EQ(running("t2")->num, 1);
    EXPECT_EQ(running("t3")->num, 0);  // absent from the reply
    EXPECT_EQ(running("t1")->goalcode, "item11");
    EXPECT_EQ(running("t1")->daily, 0);
}

TEST_F(TaskLogicTest, ParentAndLevelDecideWhatUnlocks) {
    Global::instance()->ownPlayer.tasks = ",t0,t1,t2,t3,t4,t5,t6,";
    logic()->loadTasksOk(reply({}));
    EXPECT_EQ(codes(logic()->getRuningTask()), (std::vector<std::string>{"t7"}));  // t8's parent, t9's level
    Global::instance()->ownPlayer.res.level = 20;
    // The load took only t7. With level 20 reached, addTask() puts t9 behind it, and load and
    // addTask() together have posted once.
    logic()->addTask();
    EXPECT_EQ(codes(logic()->getRuningTask()), (std::vector<std::string>{"t7", "t9"}));
    EXPECT_EQ(newTaskPosts, 1);
}

TEST_F(TaskLogicTest, NewTasksJoinBelowFiveOnlyButMayPassIt) {
    Global::instance()->ownPlayer.tasks = ",t0,t1,t2,t3,";
    logic()->loadTasksOk(reply({}));
    ASSERT_EQ(logic()->getRuningTask()->count(), 4u);  // t4 to t7
    // Taking t1 to t3 off the finished list makes three candidates while four tasks are held and
    // only one place is free.
    Global::instance()->ownPlayer.tasks = ",t0,";
    EXPECT_EQ(logic()->findNewTask()->count(), 3u);  // t1 to t3 are open again
    // Four held is below five, so all three candidates join and 4 + 3 = 7 are held;
    // getRuningTask() still hands out five.
    logic()->addTask();
    EXPECT_EQ(logic()->getRuningTask()->count(), 5u);  // seven held, five run
    // Clears the posts of the calls above, so the last check sees only what findNewTask() does
    // with seven tasks held.
    newTaskPosts = 0;
    EXPECT_EQ(logic()->findNewTask()->count(), 0u);
    EXPECT_EQ(newTaskPosts, 0);
}

TEST_F(TaskLogicTest, DailyTasksComeFromTheReplyInItsOrder) {
    // dX has no row in the daily table and is left out, which puts d1 at index 1. Its 3 stays
    // above the goal of 2, whereas the main tasks' load would cut it.
    logic()->loadDailyTasksOk(reply({{"d2", "7"}, {"dX", "1"}, {"d1", "3"}}));
    engine::Array* daily = logic()->getDailyTasks();
    EXPECT_EQ(codes(daily), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_EQ(static_cast<Task*>(daily->objectAtIndex(1))->num, 3);  // not capped
    EXPECT_EQ(static_cast<Task*>(daily->objectAtIndex(1))->daily, 1);
}

TEST_F(TaskLogicTest, ReportsCompleteMatchingTasksOnly) {
    // Starting points: t1 has 3 of 5, t2 has 2 of 3, and t3 and t5 have none of 2 and 1.
    logic()->loadTasksOk(reply({{"t1", "3"}, {"t2", "2"}}));
    // A coded report reaches only tasks of that goal code; one without a code reaches every task of the kind.
    auto* item12 = engine::String::create("item12");
    logic()->checkTask(27, item12, 1);
    EXPECT_TRUE(running("t5")->completed);
    EXPECT_FALSE(running("t1")->completed);
    logic()->checkTask(27, engine::String::create("item11"), 1);
    EXPECT_FALSE(running("t1")->completed);  // 3 + 1 of 5
    // 3 + 4 = 7 passes the goal of 5, so a report need not hit the goal exactly.
    logic()->checkTask(27, engine::String::create("item11"), 4);
    EXPECT_TRUE(running("t1")->completed);
    EXPECT_EQ(running("t1")->num, 3);  // the local progress moves with the server's confirmation
    // Without a code both kind 7 tasks are reached: t2 gets to 2 + 1 = 3 of 3, t3 only to 0 + 1 =
    // 1 of 2.
    logic()->checkTask(7, nullptr, 1);
    EXPECT_TRUE(running("t2")->completed);
    EXPECT_FALSE(running("t3")->completed);
}

TEST_F(TaskLogicTest, StateKindsReadTheGameState) {
    logic()->loadTasksOk(reply({}));
    Global::instance()->ownPlayer.res.degree = 99;
    // The amount is 0, so t4's 99 can come only from the player's degree. For this kind num is
    // written at once, unlike the counted kinds.
    logic()->checkTask(6, nullptr, 0);
    EXPECT_EQ(running("t4")->num, 99);
    EXPECT_FALSE(running("t4")->completed);
    Global::instance()->ownPlayer.res.degree = 100;
    // No task in the bundle has type -1, yet t4 reads the degree again; 100 of 100 is enough.
    logic()->checkTask(-1, nullptr, 0);
    EXPECT_TRUE(running("t4")->completed);
}

TEST_F(TaskLogicTest, StarCardKindsCountTheCollection) {
    config.reset();  // its end drops the configuration it loaded
    // The old tables had to go first: make_unique builds the new object before the assignment
    // destroys the old one, whose end would then drop the new tables.
    config = std::make_unique<testsupport::LoadedConfig>(R"JSON({
      "cardConfig": [{"code": "c1"}, {"code": "c2"}],
      "cardLvConfig": [{"code": "c1", "lv": "0", "rank": "2"}, {"code": "c1", "lv": "5", "rank": "2"},
                       {"code": "c2", "lv": "0", "rank": "2"}],
      "task": [{"code": "s1", "parent": "t0", "unlock": "1", "type": "32", "goalcode": "2", "goalnum": "2"},
               {"code": "s2", "parent": "t0", "unlock": "1", "type": "36", "goalnum": "1"}]
    })JSON");
    logic()->loadTasksOk(reply({}));
    StarCardLogic* cards = StarCardLogic::create();
    // No checkTask() call is needed here, as adding a card moves s1 by itself: 1 of 2 after c1, 2
    // of 2 after c2.
    cards->addCard("c1", 2);
    EXPECT_EQ(running("s1")->num, 1);
    EXPECT_FALSE(running("s1")->completed);
    cards->addCard("c2", 2);
    EXPECT_TRUE(running("s1")->completed);
    // Two cards held leave s2 at 0. It moves only with the list below, which has c1 at level 5,
    // the highest level its rows give.
    EXPECT_EQ(running("s2")->num, 0);
    auto* list = engine::Array::create();
    auto* entry = engine::Dictionary::create();
    // The first pair fixes the element type for the braces after it. Level and rank are strings
    // here too.
    for (auto [key, value] : {std::pair{"code", "c1"}, {"level", "5"}, {"rank", "2"}})
        entry->setObject(engine::String::create(value), key);
    list->addObject(entry);
    auto* p = engine::Dictionary::create();
    p->setObject(list, "starCardList");
    auto* query = engine::Dictionary::create();
    query->setObject(engine::String::create("0"), "ret");
    query->setObject(p, "p");
    cards->serv_cacheStarCardInfo(query);
    EXPECT_EQ(running("s2")->num, 1);
    EXPECT_TRUE(running("s2")->completed);
}

TEST_F(TaskLogicTest, DailyTasksMoveAboveLevelTen) {
    logic()->loadDailyTasksOk(reply({{"d1", "1"}, {"d2", "0"}}));
    // Already above d2's goal of 50 before the first report, so only the level can hold d2 back.
    Global::instance()->ownPlayer.res.hot = 60;
    auto d1 = [] { return static_cast<Task*>(logic()->getDailyTasks()->objectAtIndex(0)); };
    auto d2 = [] { return static_cast<Task*>(logic()->getDailyTasks()->objectAtIndex(1)); };
    Global::instance()->ownPlayer.res.level = 10;
    // At level 10 the report changes nothing, although 1 + 1 would meet d1's goal of 2. Level 11
    // is the first at which the same report counts.
    logic()->checkTask(7, nullptr, 1);
    EXPECT_FALSE(d1()->completed);
    EXPECT_EQ(d2()->num, 0);
    Global::instance()->ownPlayer.res.level = 11;
    logic()->checkTask(7, nullptr, 1);
    EXPECT_TRUE(d1()->completed);
    EXPECT_EQ(d2()->num, 60);  // the hot value moves on any report
    EXPECT_TRUE(d2()->completed);
}

namespace {

// The tests compare only the addresses of the listeners, so the hook can stay empty.
struct Hint : TipTask {
    void notificationTask(Task*) override {}
};

// A screen going leaves a newer screen's registration alone and, with no quest book yet, makes none.
TEST_F(TaskLogicTest, TipListenersComeAndGoWithoutTheQuestBooksHeader) {
    Hint older, newer;
    // Both stop calls run before anything has made a quest book. The check uses existing(),
    // because logic() would create the very object that must not be there.
    TaskListener::stopTips(&older);
    TaskListener::stopAllTips();
    EXPECT_EQ(TaskLogic::existing(), nullptr);

    TaskListener::listenForTips(&older);
    EXPECT_EQ(logic()->getTipTask(), &older);
    // There is one place for a listener: newer replaces older, and stopping older then finds
    // another listener registered and leaves it.
    TaskListener::listenForTips(&newer);
    TaskListener::stopTips(&older);
    EXPECT_EQ(logic()->getTipTask(), &newer);
    TaskListener::stopTips(&newer);
    EXPECT_EQ(logic()->getTipTask(), nullptr);
    TaskListener::listenForTips(&older);
    // Clears the place without being told who holds it. It also ends the last registration before
    // the two local hints go out of scope.
    TaskListener::stopAllTips();
    EXPECT_EQ(logic()->getTipTask(), nullptr);
}

}  // namespace
