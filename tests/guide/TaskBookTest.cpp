// The quest book against the test game server: what the progress hook and the claims send, the finish and
// refresh replies, the rewards given locally, and the listeners.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/MapLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/VipConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/Control.h"
#include "guide/RefreshTask.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/TipTask.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/nav/ShellNavigator.h"
#include "support/SessionTest.h"

namespace {

// The task rows of the tests, in groups that one finished parent opens: g1 seven tasks of kind 7, g2 item
// purchases (kind 27), g3 stars in every post (kind 34), g4 one task to finish for 10 gold, g5 a friend's club
// visited (kind 20), g6 the club's size (kind 4), g7 a hooligan game won (kind 9), g8 friends (kind 29), g9
// one task per reward kind, g10 the task that brings hooligans.
const char* kTaskRows = R"JSON([
  {"code": "s1", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s2", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s3", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s4", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s5", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s6", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "s7", "parent": "g1", "unlock": "1", "type": "7", "goalnum": "1"},
  {"code": "c1", "parent": "g2", "unlock": "1", "type": "27", "goalcode": "item11", "goalnum": "2"},
  {"code": "c2", "parent": "g2", "unlock": "1", "type": "27", "goalcode": "item11", "goalnum": "10"},
  {"code": "c3", "parent": "g2", "unlock": "1", "type": "27", "goalcode": "item12", "goalnum": "1"},
  {"code": "c4", "parent": "g2", "unlock": "1", "type": "27", "goalcode": "item11", "goalnum": "5"},
  {"code": "p1", "parent": "g3", "unlock": "1", "type": "34", "goalnum": "1"},
  {"code": "f1", "parent": "g4", "unlock": "1", "type": "7", "goalnum": "3", "gpay": "10"},
  {"code": "v1", "parent": "g5", "unlock": "1", "type": "20", "goalnum": "3"},
  {"code": "k1", "parent": "g6", "unlock": "1", "type": "4", "goalcode": "18*16", "goalnum": "1"},
  {"code": "w1", "parent": "g7", "unlock": "1", "type": "9", "goalnum": "1"},
  {"code": "n1", "parent": "g8", "unlock": "1", "type": "29", "goalnum": "2"},
  {"code": "r1", "parent": "g9", "unlock": "1", "type": "7", "goalnum": "1",
   "reward": "[{\"code\":\"item11\",\"type\":\"2\",\"num\":\"2\"},{\"code\":\"item12\",\"type\":\"2\",\"num\":\"5\"}]"},
  {"code": "r2", "parent": "g9", "unlock": "1", "type": "7", "goalnum": "1",
   "reward": "[{\"code\":\"ch01\",\"type\":\"3\",\"num\":\"3\"}]"},
  {"code": "r3", "parent": "g9", "unlock": "1", "type": "7", "goalnum": "1",
   "reward": "[{\"code\":\"beer\",\"type\":\"1\",\"num\":\"1\"}]"},
  {"code": "10037", "parent": "g10", "unlock": "1", "type": "9", "goalnum": "1"},
  {"code": "r4", "parent": "g9", "unlock": "1", "type": "7", "goalnum": "1",
   "reward": "[{\"code\":\"nodrink\",\"type\":\"1\",\"num\":\"1\"}]"}
])JSON";

// Daily rows have neither parent nor unlock: a test opens them by naming their codes in the daily
// list it hands to book(). d3 has a goal of 50, which the hot value of 60 from SetUp already
// passes, and d41 is moved by claiming other daily tasks.
const char* kDailyRows = R"JSON([
  {"code": "d1", "type": "7", "goalnum": "2", "gpay": "4"},
  {"code": "d2", "type": "7", "goalnum": "1"},
  {"code": "d3", "type": "10", "goalnum": "50"},
  {"code": "d41", "type": "41", "goalnum": "2"}
])JSON";

using Entries = std::vector<std::pair<const char*, const char*>>;

// The fixture is its own tip and refresh listener, so every call the book makes to a listener
// lands in told or refreshes, where a test can compare it. The helpers fall into three groups:
// book() loads a known state, settleAll() drains the network, and sentFrom() and lastBoxText()
// read back what happened.
class TaskBookTest : public SessionTest, public TipTask, public RefreshTask {
protected:
    // The configuration has to be loaded before the book is first used, because the running tasks
    // are built from its rows. The ASSERT leaves SetUp at once when loading fails, before the
    // player is filled in and the listeners are registered.
    void SetUp() override {
        SessionTest::SetUp();
        // The shipped tables (drinks, items, furniture, VIP rows) with the tests' own task rows.
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(text.str());
        // Both task tables are replaced as a whole, not merged, so no shipped task can open beside
        // the test rows and add requests or listener calls of its own.
        bundle["task"] = nlohmann::ordered_json::parse(kTaskRows);
        bundle["dailytask"] = nlohmann::ordered_json::parse(kDailyRows);
        // VIP level 0 allows no free refresh here.
        for (auto& row : bundle["vip"])
            if (row["lv"] == "0") row["taskRefresh"] = "0";
        ASSERT_TRUE(loadConfig(bundle.dump()));

        Global* hub = Global::instance();
        // The book counts as being at home when the shown owner is the own player, so these three
        // ids have to agree. Tests that visit a friend change shownOwnerId and must set it back to
        // 10001.
        hub->ownUserId = "10001";
        hub->ownPlayer.id = 10001;
        hub->shownOwnerId = 10001;
        hub->ownPlayer.res.level = 5;
        hub->ownPlayer.res.hot = 60;
        logic()->setTipTask(this);
        logic()->setRefreshTask(this);
    }
    void TearDown() override {
        // The book holds plain pointers to this fixture, which is destroyed right after TearDown,
        // so both are withdrawn first. The check covers a test that ended without a book.
        if (TaskLogic* tasks = TaskLogic::existing()) {
            tasks->setTipTask(nullptr);
            tasks->setRefreshTask(nullptr);
        }
        SessionTest::TearDown();
    }

    // Repeated calls are kept on purpose: a task told once for the report and once for the
    // server's count appears twice, and the order of the calls is part of what the tests compare.
    void notificationTask(Task* task) override { told.push_back(task->code); }
    void refresh() override { ++refreshes; }

    static TaskLogic* logic() { return TaskLogic::create(); }
    // {"p": [{"code", "num"}, ...]}
    static engine::Dictionary* list(const Entries& entries) {
        // Counts stay strings, as they are in the server's replies. With no entries the result
        // still holds an empty array under "p", which is how a test loads a book without progress
        // or with every drink locked.
        auto* items = engine::Array::create();
        for (auto [code, num] : entries) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(code), "code");
            entry->setObject(engine::String::create(num), "num");
            items->addObject(entry);
        }
        auto* dict = engine::Dictionary::create();
        dict->setObject(items, "p");
        return dict;
    }
    // A fresh book: the finished list, the level, the running progress and the daily tasks.
    void book(const std::string& finished, int level, const Entries& progress = {}, const Entries& daily = {}) {
        // The finished list and the level are set before loading, because they decide which tasks
        // open. For example, ",g1," opens children of g1, while an empty list opens none. The
        // listener records are cleared last, so that calls caused by the loading itself do not
        // count for the test.
        Player& own = Global::instance()->ownPlayer;
        own.tasks = finished;
        own.res.level = level;
        logic()->loadTasksOk(list(progress));
        logic()->loadDailyTasksOk(list(daily));
        told.clear();
        refreshes = 0;
    }
    // Null means that the task is not among the running ones, either because its parent is
    // unfinished, because it waits behind the first five, or because it has been claimed. Tests
    // use the null result as proof that a claim went through.
    static Task* running(const std::string& code) {
        for (engine::Ref* t : *logic()->getRuningTask())
            if (static_cast<Task*>(t)->code == code) return static_cast<Task*>(t);
        return nullptr;
    }
    static Task* daily(const std::string& code) {
        for (engine::Ref* t : *logic()->getDailyTasks())
            if (static_cast<Task*>(t)->code == code) return static_cast<Task*>(t);
        return nullptr;
    }
    // Every reply handled, and the replies' own requests too.
    void settleAll() {
        // A reply handler may send a request of its own, as the claim of d2 does for d41, and that
        // raises the pending count again, so waiting for zero covers the whole chain. A wait that
        // fails is reported, but the test goes on.
        EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    }
    // The quest book's requests from the index on, as "name json" in the order sent.
    std::vector<std::string> sentFrom(std::size_t from) const {
        std::vector<std::string> out;
        const auto requests = server.requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            const RecordedRequest& r = requests[i];
            // Other requests of the session are skipped, so that expectations list the book's
            // traffic only. The index from still counts all requests, which is why callers take it
            // from requestCount() and not from an earlier result of this method.
            if (r.name != "addTaskNum" && r.name != "finishTask" && r.name != "refreshTask") continue;
            // The fields in the order sent, without the wire form's layout.
            const std::string json = r.field("json");
            // Parsing into ordered_json and dumping it again removes the spacing but keeps the
            // field order, so the result can be compared with add() and finish() as plain text. An
            // empty field is not parsed, since that would throw; a refresh therefore appears as
            // "refreshTask " with a trailing space.
            out.push_back(r.name + " " + (json.empty() ? json : nlohmann::ordered_json::parse(json).dump()));
        }
        return out;
    }
    std::string lastBoxText() const {
        const std::vector<MsgBoxWin*> shown = boxes();
        // The last box in the list is taken as the newest. The empty string stands for no box at
        // all, so a box left by an earlier case would be mistaken for a new one unless
        // clearBoxes() ran first.
        return shown.empty() ? std::string() : textOf(shown.back());
    }
    void clearBoxes() {
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
    }
    static engine::Dictionary* post(const char* id, const char* type) {
        auto* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(id), "id");
        entry->setObject(engine::String::create(type), "type");
        return entry;
    }
    // Replaces the whole employee table, with integer keys counting up from 1 in the order given.
    // In the stars case the post of type "1" is the friend and those of type "2" are the stars.
    static void staff(std::vector<std::pair<const char*, const char*>> posts) {
        auto* table = engine::Dictionary::create();
        int key = 1;
        for (auto [id, type] : posts) table->setObject(post(id, type), key++);
        Global::instance()->employeeTable = table;
    }

    std::vector<std::string> told;
    int refreshes = 0;
};

// Builds the text that sentFrom() gives for a progress report, so the field order code, num, daily
// and the quoted numbers have to match exactly. num is the rise and not the new total: c4 at 3 of
// 5 is reported with "2".
std::string add(const char* code, const char* num, const char* dailyFlag) {
    return std::string("addTaskNum {\"code\":\"") + code + "\",\"num\":\"" + num + "\",\"daily\":\"" + dailyFlag +
           "\"}";
}
// The counterpart of add() for a claim. byCash is "1" only when the player pays gold to finish the
// task, and dailyFlag is "1" for a task of the daily list.
std::string finish(const char* code, const char* byCash, const char* dailyFlag) {
    return std::string("finishTask {\"code\":\"") + code + "\",\"byCash\":\"" + byCash + "\",\"daily\":\"" + dailyFlag +
           "\"}";
}

}  // namespace

// Each row loads a fresh book, acts, waits for the network, and then compares requests, listener
// calls and the last box. Only the book is fresh: cash, friends, employees and the own club stay
// as the previous row left them, so a row that depends on one of these sets it itself.
TEST_F(TaskBookTest, ReportsAndClaimsSendWhatTheServerCounts) {
    auto str = [](const char* text) { return engine::String::create(text); };
    struct Case {
        const char* what;
        const char* finished;
        int level;
        Entries progress;
        Entries dailyTasks;
        std::function<void()> act;
        std::vector<std::string> sent;
        std::vector<std::string> toldCodes;  // tip listener calls, in order
        const char* box;                     // the last box's text; "" for no box
        std::function<void()> check;         // further expectations, or null
    };
    const Case cases[] = {
        {"a report without a code moves the first five of seven",
         ",g1,",
         5,
         {},
         {},
         [] { logic()->checkTask(7, nullptr, 1); },
         {add("s1", "1", "0"), add("s2", "1", "0"), add("s3", "1", "0"), add("s4", "1", "0"), add("s5", "1", "0")},
         // Told when the report reaches the goal, and again when the server's count arrives at home.
         {"s1", "s2", "s3", "s4", "s5", "s1", "s2", "s3", "s4", "s5"},
         "",
         nullptr},
        {"a coded report reaches its goal code only, each task up to its own goal",
         ",g2,",
         5,
         {{"c4", "3"}},
         {},
         [&] {
             // Each matching task gets as much of the 10 as it still lacks: c1 takes 2 of 2, c2
             // takes 10 of 10, and c4, already at 3 of 5, takes 2. The 10 is not shared out
             // between them, and c3 is left alone because its goal code is item12.
             logic()->checkTask(27, str("item11"), 10);
             // Of the 4 reported only 1 is sent, since the goal of c3 is 1.
             logic()->checkTask(27, str("item12"), 4);
         },
         {add("c1", "2", "0"), add("c2", "10", "0"), add("c4", "2", "0"), add("c3", "1", "0")},
         {"c1", "c2", "c4", "c3", "c1", "c2", "c4", "c3"},
         "",
         nullptr},
        {"a report below the goal tells nobody until the count is there",
         ",g4,",
         5,
         {},
         {},
         [] { logic()->checkTask(7, nullptr, 2); },
         {add("f1", "2", "0")},
         {},
         "",
         [] { EXPECT_EQ(running("f1")->num, 2); }},
        {"two reports before the reply both count",
         ",g7,",
         5,
         {},
         {},
         [] {
             // The local count rises only when the server's reply arrives, so the second report
             // still sees 0 of 1 and sends another 1. Both replies then add up to 2, above the
             // goal, and w1 is told four times: once for each report and once for each reply.
             logic()->checkTask(9, nullptr, 1);
             logic()->checkTask(9, nullptr, 1);
         },
         {add("w1", "1", "0"), add("w1", "1", "0")},
         {"w1", "w1", "w1", "w1"},
         "",
         [] { EXPECT_EQ(running("w1")->num, 2); }},
        {"at level 10 no daily task moves, not even the hot value",
         "",
         10,
         {},
         {{"d1", "0"}, {"d2", "1"}, {"d3", "0"}},
         [] { logic()->checkTask(7, nullptr, 1); },
         {},
         {},
         "",
         [] { EXPECT_EQ(daily("d3")->num, 0); }},
        {"at level 11 they do; a daily task at its goal is told without a rise",
         "",
         11,
         {},
         {{"d1", "0"}, {"d2", "1"}, {"d3", "0"}},
         [] { logic()->checkTask(7, nullptr, 1); },
         {add("d1", "1", "1")},
         {"d2", "d3"},
         "",
         [] {
             // d1 goes from 0 to 1 of 2 and is the only one sent. d2 is already at 1 of 1, so it
             // is told without a request. d3 takes over the hot value of 60 itself, not cut to its
             // goal of 50, and needs no request either.
             EXPECT_EQ(daily("d1")->num, 1);
             EXPECT_EQ(daily("d3")->num, 60);
             EXPECT_TRUE(daily("d3")->completed);
         }},
        {"a check of all tells the daily tasks at their goal",
         "",
         11,
         {},
         {{"d1", "2"}, {"d2", "0"}},
         [] { logic()->checkTask(-1, nullptr, 0); },
         {},
         {"d1"},
         "",
         nullptr},
        {"a friend in one post keeps the stars task open",
         ",g3,",
         5,
         {},
         {},
         [] {
             // The third post holds type "1", and that alone keeps p1 open although the other four
             // are stars.
             staff({{"20001", "2"}, {"20002", "2"}, {"20003", "1"}, {"20004", "2"}, {"20005", "2"}});
             logic()->checkTask(-1, nullptr, 0);
         },
         {},
         {},
         "",
         [] {
             EXPECT_FALSE(running("p1")->completed);
             // With the third post changed to type "2", the next check completes the task. This
             // runs after the loop has compared told, so a listener call made here does not affect
             // the row.
             staff({{"20001", "2"}, {"20002", "2"}, {"20003", "2"}, {"20004", "2"}, {"20005", "2"}});
             logic()->checkTask(-1, nullptr, 0);
             EXPECT_TRUE(running("p1")->completed);
         }},
        {"the club's size is read from the club and told",
         ",g6,",
         5,
         {},
         {},
         [] {
             // 18 columns by 16 rows match the goal code "18*16" of k1, so its count goes to 1 of
             // 1. Nothing is sent, because the value is read from the club and not added up on the
             // server.
             auto* bar = new Bar();
             bar->col = 18;
             bar->row = 16;
             MapLogic::create()->setMyBar(bar);  // takes over the reference
             logic()->checkTask(4, nullptr, 0);
         },
         {},
         {"k1"},
         "",
         [] { EXPECT_EQ(running("k1")->num, 1); }},
        {"friends are counted without the assistants",
         ",g8,",
         5,
         {},
         {},
         [&] {
             // Only the two ids loaded here may count, which gives exactly the goal of 2. The task
             // completes, but the listener is not called for it.
             auto* friends = engine::Array::create();
             for (const char* id : {"20001", "20002"}) {
                 auto* entry = engine::Dictionary::create();
                 entry->setObject(str(id), "id");
                 friends->addObject(entry);
             }
             auto* reply = engine::Dictionary::create();
             reply->setObject(friends, "p");
             PlayerLogic::create()->loadNeighborsOk(reply);
             logic()->checkTask(-1, nullptr, 0);
         },
         {},
         {},
         "",
         [] {
             EXPECT_EQ(running("n1")->num, 2);
             EXPECT_TRUE(running("n1")->completed);
         }},
        {"a friend's club read counts the visit",
         ",g5,",
         5,
         {},
         {},
         [&] {
             // The shown owner has to change before initBuilds(), which otherwise would be reading
             // the own club. The empty building list is enough for a visit: v1 goes from 0 to 1 of
             // 3.
             Global::instance()->shownOwnerId = 20001;
             auto* reply = engine::Dictionary::create();
             reply->setObject(str("0"), "ret");
             reply->setObject(engine::Array::create(), "p");
             BuildLogic::create()->initBuilds(reply);
             // The server's count comes back while the friend's club is shown: nobody is told.
         },
         {add("v1", "1", "0")},
         {},
         "",
         [] {
             EXPECT_EQ(running("v1")->num, 1);
             // book() does not reset the shown owner, and the later rows expect the player to be
             // at home.
             Global::instance()->shownOwnerId = 10001;
         }},
        {"too little gold shows the shortfall and sends nothing",
         ",g4,",
         5,
         {},
         {},
         [] {
             // f1 costs 10 gold by its gpay field, so with 3 in hand the box names a shortfall of
             // 7, and its OK button leads to buying gold instead of finishing the task.
             Global::instance()->ownPlayer.res.cash = 3;
             logic()->finishTaskByCash(running("f1"));
         },
         {},
         {},
         "金币不足!还差7个金币,是否充值？",
         [this] { EXPECT_EQ(boxes().back()->getOkName(), "MsgCommand_TOCASH"); }},
        {"enough gold asks with the price and sends nothing yet",
         ",g4,",
         5,
         {},
         {},
         [] {
             // Gold equal to the price is enough; the shortfall box appears only below it. The
             // request waits for the OK of this second box.
             Global::instance()->ownPlayer.res.cash = 10;
             logic()->finishTaskByCash(running("f1"));
         },
         {},
         {},
         "是否花费10金币完成该任务？",
         [this] { EXPECT_EQ(boxes().back()->getOkName(), "FINISH_TASK_BY_CASH"); }},
        {"its OK finishes the task for gold",
         ",g4,",
         5,
         {},
         {},
         [this] {
             Global::instance()->ownPlayer.res.cash = 50;
             logic()->finishTaskByCash(running("f1"));
             // back() on an empty list is undefined, so a missing box must end the step here. The
             // ASSERT leaves only this lambda, and the loop still compares the row's expectations
             // afterwards.
             ASSERT_FALSE(boxes().empty());
             boxes().back()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
         },
         {finish("f1", "1", "0")},
         {},
         "",
         [] { EXPECT_EQ(Global::instance()->ownPlayer.tasks, ",g4,,f1,"); }},
        {"two quick claim taps send one request",
         ",g1,",
         5,
         {{"s1", "1"}},
         {},
         [] {
             // Both calls come before any reply is delivered. The first makes the book busy, and
             // while it is busy a further claim is dropped instead of being queued.
             Task* task = running("s1");
             logic()->finishTask(task);
             logic()->finishTask(task);
         },
         {finish("s1", "0", "0")},
         {},
         "",
         nullptr},
        {"after a claim the sixth task runs and counts",
         ",g1,",
         5,
         {{"s1", "1"}},
         {},
         [this] {
             logic()->finishTask(running("s1"));
             // The claimed task leaves the running five only when the reply is in, and only then
             // does s6 move up. Without this wait the report would still go to s1 to s5. told is
             // emptied so that the row checks the report alone.
             settleAll();
             told.clear();
             logic()->checkTask(7, nullptr, 1);
         },
         {finish("s1", "0", "0"), add("s2", "1", "0"), add("s3", "1", "0"), add("s4", "1", "0"), add("s5", "1", "0"),
          add("s6", "1", "0")},
         {"s2", "s3", "s4", "s5", "s6", "s2", "s3", "s4", "s5", "s6"},
         "",
         nullptr},
        {"claiming a daily task counts a daily claim and drops it",
         "",
         11,
         {},
         {{"d2", "1"}, {"d41", "0"}},
         [] { logic()->finishTask(daily("d2")); },
         {finish("d2", "0", "1"), add("d41", "1", "1")},
         {},
         "",
         [] {
             // The successful reply removes d2 and itself reports one daily claim, which moves d41
             // from 0 to 1 of 2. This is a second request, sent from inside the first one's reply.
             EXPECT_EQ(daily("d2"), nullptr);
             EXPECT_EQ(daily("d41")->num, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearBoxes();
        book(c.finished, c.level, c.progress, c.dailyTasks);
        // Taken after book(), so that a request caused by the loading is not counted as one of the
        // action's.
        const std::size_t before = server.requestCount();
        c.act();
        settleAll();
        EXPECT_EQ(sentFrom(before), c.sent);
        EXPECT_EQ(told, c.toldCodes);
        EXPECT_EQ(lastBoxText(), c.box);
        // The extra check comes after the comparisons because some checks act on the book again or
        // restore shared state.
        if (c.check) c.check();
        EXPECT_FALSE(logic()->isBusy());
    }
}

TEST_F(TaskBookTest, FinishRepliesChangeTheBookOnlyOnSuccess) {
    // Registered before the first claim, so that posts() can count the notification in every case,
    // including those that must not send it.
    watch("COMPLETE_TASK");
    struct Case {
        const char* what;
        std::function<void()> answer;  // scripts the server's answer to "finishTask"
        const char* box;
        bool claimed;
    };
    // A "ret" of "0" alone is success, but "0" together with "res" "123" is a refusal. Code 7 has
    // no text of its own and is shown as a number, "E1" is not a number and is shown as 9001, and
    // 106 has its own message. An HTTP 500 gives the network message.
    const Case cases[] = {
        {"the task is not done on the server", [this] { server.script("finishTask", R"({"ret":"0","res":"123"})"); },
         "任务未完成", false},
        {"a code of its own", [this] { server.script("finishTask", R"({"ret":"7"})"); }, "系统错误(错误码7)", false},
        {"a broken result", [this] { server.script("finishTask", R"({"ret":"E1"})"); }, "系统错误(错误码9001)", false},
        {"gold short on the server", [this] { server.script("finishTask", R"({"ret":"106"})"); },
         "金币不足,是否立即充值？", false},
        {"no answer", [this] { server.script("finishTask", Reply::raw(500, "down", "text/plain")); },
         "老板,您的网络出故障,请重新尝试!", false},
        {"success", [this] { server.script("finishTask", R"({"ret":"0"})"); }, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearBoxes();
        forgetPosts();
        book(",g1,", 5, {{"s1", "1"}});
        c.answer();
        logic()->finishTask(running("s1"));
        // Checked before any reply is delivered: the busy flag and the wait window are set by the
        // call itself, which is what blocks a second claim.
        EXPECT_TRUE(logic()->isBusy());
        EXPECT_NE(Global::instance()->waitWindow.get(), nullptr);
        settleAll();
        // However the request ends, the book is free again and the wait window gone.
        EXPECT_FALSE(logic()->isBusy());
        EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr);
        EXPECT_EQ(lastBoxText(), c.box);
        // A claimed code is appended with a comma on both sides, so ",g1," becomes ",g1,,s1,". The
        // doubled comma is expected and not a sign of an empty entry.
        EXPECT_EQ(Global::instance()->ownPlayer.tasks, c.claimed ? ",g1,,s1," : ",g1,");
        EXPECT_EQ(running("s1") == nullptr, c.claimed);
        EXPECT_EQ(refreshes, c.claimed ? 1 : 0);
        EXPECT_EQ(findLabel(scene(), "成功获取任务奖励") != nullptr, c.claimed);
        // s2 to s5 are open: no task is left complete and unclaimed.
        EXPECT_EQ(posts().size(), c.claimed ? 1u : 0u);
        // Removes the success label and any box, so that findLabel() and boxes() cannot find those
        // of an earlier case.
        scene()->removeAllChildrenWithCleanup(true);
    }
    // A claim that leaves a complete task unclaimed does not say so.
    forgetPosts();
    book(",g1,", 5, {{"s1", "1"}, {"s3", "1"}});
    logic()->finishTask(running("s1"));
    settleAll();
    EXPECT_EQ(running("s1"), nullptr);
    EXPECT_TRUE(posts().empty());
}

TEST_F(TaskBookTest, AClaimGivesItsFirstRewardHere) {
    PlayerLogic* player = PlayerLogic::create();
    DrinkLogic::create()->loadDrinksOk(list({}));  // every drink locked
    // One item11 is owned beforehand, so the reward of 2 has to be added to an existing entry,
    // giving 3, and not replace it.
    ItemObj* owned = ItemObj::createForCode("item11", 10001);
    owned->num = 1;
    player->putItem(owned);
    struct Case {
        const char* task;
        const char* reply;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"r1", R"({"ret":"0"})",
         [player] {
             EXPECT_EQ(player->getItemByCode("item11")->num, 3);
             EXPECT_EQ(player->getItemByCode("item12"), nullptr);  // the second line comes from the server
         }},
        // At most the ids sent, and only whole numbers.
        {"r2", R"({"ret":"0","p":["7001","x","7002","7003"]})",
         [] {
             BuildLogic* builds = BuildLogic::create();
             // The reward is 3 pieces, so only the first three entries of the reply are used. "x"
             // takes up one of those places without giving a piece, which leaves 7001 and 7002,
             // while 7003 is the fourth entry and is ignored.
             for (int id : {7001, 7002}) {
                 const Building* piece = builds->getBuildByID(id);
                 ASSERT_NE(piece, nullptr) << id;
                 EXPECT_EQ(piece->code, "ch01");
                 EXPECT_EQ(piece->pack, 1);
                 EXPECT_EQ(piece->config.code, "ch01");
             }
             EXPECT_EQ(builds->getBuildByID(7003), nullptr);
             EXPECT_EQ(builds->getBuildByID(0), nullptr);  // nothing for "x"
         }},
        {"r2", R"({"ret":"0","p":["7101"]})", [] { EXPECT_NE(BuildLogic::create()->getBuildByID(7101), nullptr); }},
        {"r3", R"({"ret":"0","p":{"id":"901","num":"12"}})",
         [this] {
             const Drink* beer = DrinkLogic::create()->getDrinkByCode("beer");
             ASSERT_NE(beer, nullptr);
             EXPECT_TRUE(beer->open);
             // The id and the stock come from the reply, not from the reward line, whose num is 1.
             // For a drink the reply's "p" is a single object, where furniture gets an array of
             // ids.
             EXPECT_EQ(beer->id, 901);
             EXPECT_EQ(beer->num, 12);
             EXPECT_EQ(childrenOf<MsgBoxWineUnlock>(scene()).size(), 1u);
         }},
        {"r4", R"({"ret":"0","p":{"id":"902","num":"1"}})",
         [this] { EXPECT_TRUE(childrenOf<MsgBoxWineUnlock>(scene()).empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + c.reply);
        // The unlock box of r3 would otherwise still be on the scene when r4 expects to find none.
        scene()->removeAllChildrenWithCleanup(true);
        // Loading the book again reopens r2 for its second row, but the pieces already given stay,
        // so that row uses a new id, 7101.
        book(",g9,", 5, {{c.task, "1"}});
        server.script("finishTask", c.reply);
        logic()->finishTask(running(c.task));
        settleAll();
        EXPECT_EQ(running(c.task), nullptr);
        c.check();
    }
}

TEST_F(TaskBookTest, TheFreeRefreshFollowsTheVipRowAndTheServer) {
    Player& own = Global::instance()->ownPlayer;
    // True only if exactly one refresh and nothing else of the book's traffic went out. This
    // separates a refusal decided on the client from one answered by the server, even where both
    // show the same text.
    auto sendsRefresh = [this] {
        const std::size_t before = server.requestCount();
        logic()->refreshTaskVip();
        settleAll();
        return sentFrom(before) == std::vector<std::string>{"refreshTask "};
    };
    book("", 11, {}, {{"d1", "0"}});
    // VIP 0 allows no free refresh here; VIP 2 allows one a day.
    own.vip = 0;
    EXPECT_FALSE(sendsRefresh());
    EXPECT_EQ(lastBoxText(), "您还不能使用免费刷新任务功能！");
    own.vip = 2;
    const VipConfig* row = ConfigLogic::create()->getVipConfig(2);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->taskRefresh, 0);
    // The player's taskRefresh counts the refreshes used and the row's is the allowance, so equal
    // values mean that none is left and the request is not sent.
    own.res.taskRefresh = row->taskRefresh;
    clearBoxes();
    EXPECT_FALSE(sendsRefresh());
    EXPECT_EQ(lastBoxText(), "今日VIP免费刷新次数已经用完！");

    own.res.taskRefresh = 0;
    clearBoxes();
    server.script("refreshTask", R"({"ret":"148"})");
    EXPECT_TRUE(sendsRefresh());
    EXPECT_EQ(lastBoxText(), "今日VIP免费刷新次数已经用完！");
    // The reply carries a list along with an error code, and the list has to be ignored: d1 stays,
    // no refresh is counted and the listener is not called.
    server.script("refreshTask", R"({"ret":"3","p":[{"code":"d2","num":"0"}]})");
    clearBoxes();
    EXPECT_TRUE(sendsRefresh());
    EXPECT_EQ(lastBoxText(), "系统错误(错误码3)");
    EXPECT_NE(daily("d1"), nullptr);
    EXPECT_EQ(own.res.taskRefresh, 0);
    EXPECT_EQ(refreshes, 0);

    // On success the list replaces the daily tasks as a whole, so d1 is gone. d3 takes its count
    // of 9 from the reply although the hot value is 60, and one refresh is added to those used.
    server.script("refreshTask", R"({"ret":"0","p":[{"code":"d2","num":"0"},{"code":"d3","num":"9"}]})");
    EXPECT_TRUE(sendsRefresh());
    EXPECT_EQ(daily("d1"), nullptr);
    ASSERT_NE(daily("d3"), nullptr);
    EXPECT_EQ(daily("d3")->num, 9);
    EXPECT_EQ(own.res.taskRefresh, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_NE(findLabel(scene(), "日常任务成功刷新"), nullptr);
}

TEST_F(TaskBookTest, TheServersCountReachesTheListenerAtHomeOutsideAParty) {
    struct Case {
        const char* what;
        const char* reply;
        int shownOwner;
        bool inParty;
        int num;
        bool toldAgain;
    };
    // In every case w1 is told once by the report itself, which reaches its goal of 1. What varies
    // is the second call, made when the server's count arrives: it needs the own club on screen,
    // no party and an accepted report. A refused report leaves the count at 0 and opens no box.
    const Case cases[] = {
        {"at home", R"({"ret":"0"})", 10001, false, 1, true},
        {"in a party", R"({"ret":"0"})", 10001, true, 1, false},
        {"in a friend's club", R"({"ret":"0"})", 20001, false, 1, false},
        {"refused", R"({"ret":"5"})", 10001, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        book(",g7,", 5);
        Global::instance()->shownOwnerId = c.shownOwner;
        Global::instance()->inParty = c.inParty;
        server.script("addTaskNum", c.reply);
        logic()->checkTask(9, nullptr, 1);
        settleAll();
        EXPECT_EQ(running("w1")->num, c.num);
        EXPECT_EQ(told, c.toldAgain ? (std::vector<std::string>{"w1", "w1"}) : (std::vector<std::string>{"w1"}));
        EXPECT_TRUE(boxes().empty());  // nobody waits for the count
    }
    Global::instance()->shownOwnerId = 10001;
    Global::instance()->inParty = false;
}

TEST_F(TaskBookTest, TheHooliganTaskBringsHooligansUpToThree) {
    struct Case {
        int before;
        bool crowd;  // the club on screen has a crowd to add to
        int added;
    };
    // The task fills the club up to three hooligans: from 0 it adds 3, from 2 it adds 1, and from
    // 3 none. Without a crowd on screen nothing is added and the count stays as it was.
    for (const Case& c : {Case{0, true, 3}, Case{2, true, 1}, Case{3, true, 0}, Case{0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.before) + (c.crowd ? " with a crowd" : " without a crowd"));
        // Stands in for the screens and counts the hooligans that were really added. The return
        // value matters: the book may raise hooliganCount only for a call that returned true.
        struct CountingCrowd : Screens {
            const Case& c;
            int added = 0;
            explicit CountingCrowd(const Case& c) : c(c) {}
            bool addHoodlum() override {
                if (c.crowd) ++added;
                return c.crowd;
            }
        };
        auto crowd = std::make_unique<CountingCrowd>(c);
        // Taken before the pointer is moved into Screens, since crowd is null afterwards. The
        // reference stays valid because the move does not relocate the object, and it is used only
        // while this crowd is installed.
        int& added = crowd->added;
        Screens::install(std::move(crowd));
        book("", 5);  // nothing runs
        // The parent is marked as finished only after the empty book is loaded, and the hooligan
        // count is set before addTask(), because opening the task is what brings the hooligans.
        Global::instance()->ownPlayer.tasks = ",g10,";
        Global::instance()->hooliganCount = c.before;
        logic()->addTask();
        EXPECT_NE(running("10037"), nullptr);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(Global::instance()->hooliganCount, c.before + c.added);
        // The warning is shown in all four cases, even when no hooligan could be added.
        EXPECT_NE(findLabel(scene(), "请注意！夜店有流氓闯入"), nullptr);
        scene()->removeAllChildrenWithCleanup(true);
    }
    // The last CountingCrowd holds a reference to a Case that ends with the loop, so it must not
    // stay installed for later tests.
    ShellNavigator::install();
}
