// The secretary against the test game server: the login's "getSecretary", starting a work, finishing it at
// once, the task reports of her work and the first data that comes before any record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/TipTask.h"
#include "mail/SecretaryLogic.h"
#include "support/LogCapture.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

// Tasks of the secretary's three kinds: her level reaching 11, three works started, two finished at once.
const char* kTaskRows = R"JSON([
  {"code": "sl", "parent": "gs", "unlock": "1", "type": "37", "goalnum": "11"},
  {"code": "sw", "parent": "gs", "unlock": "1", "type": "38", "goalnum": "3"},
  {"code": "sf", "parent": "gs", "unlock": "1", "type": "40", "goalnum": "2"}
])JSON";

// An idle secretary as the server describes her: work "0" and an end of -1.
const char* kIdle = R"({"ret":"0","p":{"level":"3","exp":"1200","working":"0","workingEnd":"-1"}})";

// Fixture that runs the logic against the test server and records three outlets: requests sent,
// notifications posted, and tasks told. It is itself the task listener, so told fills through
// notificationTask(). A test scripts a reply, remembers the request count, calls the logic, waits
// for the answer and compares what was added.
class SecretaryRequestsTest : public SessionTest, public TipTask {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/files/json/all.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(text.str());
        // Only the task table is replaced; the secretary's levels and works stay the shipped ones.
        bundle["task"] = nlohmann::ordered_json::parse(kTaskRows);
        ASSERT_TRUE(loadConfig(bundle.dump()));
        Global* hub = Global::instance();
        hub->ownPlayer.res.level = 5;
        // The finished tasks, with a comma on both sides of each code. "gs" is the parent of all
        // three test tasks, so it has to be set before the tasks are loaded below.
        hub->ownPlayer.tasks = ",gs,";
        hub->serverTime = 1700000000;
        TaskLogic::create()->loadTasksOk(replyDict({}));
        TaskLogic::create()->setTipTask(this);
        auto* center = engine::NotificationCenter::getInstance();
        for (const char* name : {"SEC_WORK_START", "SEC_WORK_OVER"})
            center->addObserver(nullptr, name, [this, name](engine::Ref* object) {
                // A notice without an object is written as "<null>", which tells a failed start
                // from one that names its work.
                auto* text = dynamic_cast<engine::String*>(object);
                posted.push_back(std::string(name) + " " + (text ? text->getString() : "<null>"));
            });
    }
    void TearDown() override {
        // The task logic holds a pointer to this fixture, so it is cleared before the session is
        // torn down. existing() is used so that no task logic is created just for this.
        if (TaskLogic* tasks = TaskLogic::existing()) tasks->setTipTask(nullptr);
        SessionTest::TearDown();
    }
    void notificationTask(Task* task) override { told.push_back(task->code); }

    static SecretaryLogic* logic() { return SecretaryLogic::create(); }
    // The secretary's tables, and her record from a "getSecretary" reply.
    void loggedIn(const char* reply = kIdle) {
        server.script("getSecretary", reply);
        // Counting from here lets a test log in more than once: settle() waits for one request
        // beyond those already made.
        const std::size_t before = server.requestCount();
        logic()->cacheSecretaryInfo();
        // The works are cached before the reply is waited for, so that the record can find its
        // rows when it arrives.
        logic()->cacheSecWorkInfo();
        ASSERT_TRUE(settle(before + 1));
        // Notices from earlier steps are dropped, and a test sees just those it causes itself.
        posted.clear();
    }
    // The requests from the index on, as "name json", without the wire form's layout.
    std::vector<std::string> sentFrom(std::size_t from) const {
        std::vector<std::string> out;
        const auto requests = server.requests();
        for (std::size_t i = from; i < requests.size(); ++i) {
            // A request without data keeps its empty text, because parsing an empty string would
            // throw. It is listed as the name and a trailing space.
            const std::string json = requests[i].field("json");
            out.push_back(requests[i].name + " " + (json.empty() ? json : nlohmann::ordered_json::parse(json).dump()));
        }
        return out;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (MsgBoxWin* box : boxes()) out.push_back(textOf(box));
        return out;
    }
    // settle() waits for a known number of requests; this waits until none is pending, so task
    // reports sent in response to an answer are caught too.
    void settleAll() {
        EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    }

    std::vector<std::string> posted;
    std::vector<std::string> told;
};

}  // namespace

TEST_F(SecretaryRequestsTest, TheLoginAsksForHerAndOnlyAWholeSuccessReplacesTheRecord) {
    testsupport::LogCapture log;
    loggedIn();
    EXPECT_EQ(sentFrom(0), (std::vector<std::string>{"getSecretary "}));
    ASSERT_NE(logic()->getSecretaryInfo(), nullptr);
    EXPECT_EQ(logic()->getSecretaryInfo()->level, 3);
    EXPECT_EQ(logic()->getSecretaryInfo()->exp, 1200);
    // The bundled works are "work1" to "work6"; the panels show the first four.
    ASSERT_EQ(logic()->getSecretaryInfo()->workRows->count(), 4u);

    // A refusal, or a success without her data, keeps the record.
    for (const char* reply : {R"({"ret":"5"})", R"({"ret":"0"})", R"({"ret":"0","p":"x"})"}) {
        SCOPED_TRACE(reply);
        Secretary* before = logic()->getSecretaryInfo();
        server.script("getSecretary", reply);
        const std::size_t count = server.requestCount();
        logic()->cacheSecretaryInfo();
        ASSERT_TRUE(settle(count + 1));
        // Compares pointers: the very same record must remain, not a new one with equal values.
        EXPECT_EQ(logic()->getSecretaryInfo(), before);
        EXPECT_EQ(logic()->getSecretaryInfo()->level, 3);
    }
    EXPECT_TRUE(log.contains("缓存小秘书信息服务器返回出错!"));
    EXPECT_TRUE(boxTexts().empty()) << "the login's background request shows no box";
}

TEST_F(SecretaryRequestsTest, StartingAWorkSendsItsCodeAndEveryAnswerLeavesThePanelWaitingNoMore) {
    loggedIn();
    // A success without data is treated as a failed start, but quietly: no box and no task report,
    // only the notice without an object.
    const struct {
        const char* reply;
        std::vector<std::string> boxes;
        const char* started;  // the object of "SEC_WORK_START"
        const char* working;  // the record's work afterwards
        std::vector<std::string> reports;
    } cases[] = {
        {R"({"ret":"0","p":{"level":"3","exp":"1200","working":"work1","workingEnd":"1700001800"}})",
         {},
         "SEC_WORK_START work1",
         "work1",
         {R"(addTaskNum {"code":"sw","num":"1","daily":"0"})"}},
        {R"({"ret":"410"})", {"小秘书正在工作中，不能开始新的工作！"}, "SEC_WORK_START <null>", "0", {}},
        {R"({"ret":"412"})", {"钞票不足"}, "SEC_WORK_START <null>", "0", {}},
        {R"({"ret":"7"})", {"系统错误(错误码7)"}, "SEC_WORK_START <null>", "0", {}},
        {R"({"ret":"0"})", {}, "SEC_WORK_START <null>", "0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The first case leaves work1 running, and a busy secretary is refused before anything is
        // sent, so each case begins with a fresh idle record.
        loggedIn();
        for (MsgBoxWin* box : boxes()) box->removeFromParent();
        server.script("secretaryWork", c.reply);
        const std::size_t from = server.requestCount();
        logic()->startWork("work1");
        ASSERT_TRUE(settle(from + 1));
        // The report for task "sw" goes out only after the work's own answer, so it may still be
        // on its way here.
        settleAll();
        std::vector<std::string> want{R"(secretaryWork {"code":"work1"})"};
        want.insert(want.end(), c.reports.begin(), c.reports.end());
        EXPECT_EQ(sentFrom(from), want);
        EXPECT_EQ(boxTexts(), c.boxes);
        // The notice is posted exactly once whatever the answer, since the panel waits for it
        // before it takes another press.
        EXPECT_EQ(posted, (std::vector<std::string>{c.started}));
        EXPECT_EQ(logic()->getSecretaryInfo()->working, c.working);
    }
}

TEST_F(SecretaryRequestsTest, AWorkIsRefusedBeforeAnyRequestWhenSheIsBusyOrTheCodeIsNoWork) {
    testsupport::LogCapture log;
    loggedIn(R"({"ret":"0","p":{"level":"3","exp":"0","working":"work3","workingEnd":"1700000600"}})");
    const std::size_t from = server.requestCount();
    // Refused from the record alone, with the same words that the server's code 410 brings up.
    logic()->startWork("work2");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"小秘书正在工作中，不能开始新的工作！"}));
    logic()->startWork("work9");
    EXPECT_TRUE(log.contains("work9"));
    // Still the one box from before: an unknown code is only logged, even while she is busy.
    EXPECT_EQ(boxTexts().size(), 1u);
    settleAll();
    EXPECT_EQ(server.requestCount(), from);
}

TEST_F(SecretaryRequestsTest, FinishingAtOnceThatRaisesHerLevelReportsInOrderAndTellsTheWorkThatRan) {
    // Level 10 is chosen because one step up crosses two limits at once: the goal of 11 in task
    // "sl" and the second picture set.
    loggedIn(R"({"ret":"0","p":{"level":"10","exp":"0","working":"work2","workingEnd":"1700000600"}})");
    EXPECT_EQ(logic()->getSecretaryKey(), 1);
    server.script("finishSecWorkAtOnce", R"({"ret":"0","p":{"level":"11","exp":"0","working":"0","workingEnd":"-1"}})");
    const std::size_t from = server.requestCount();
    logic()->finishWorkAtOnce();
    ASSERT_TRUE(settle(from + 1));
    settleAll();
    // Finishing at once is counted by the server, so task "sf" is reported with a request. Her
    // level is checked on this side, so "sl" appears in told and sends nothing.
    EXPECT_EQ(sentFrom(from),
              (std::vector<std::string>{"finishSecWorkAtOnce ", R"(addTaskNum {"code":"sf","num":"1","daily":"0"})"}));
    EXPECT_EQ(told, (std::vector<std::string>{"sl"})) << "the level task reached 11";
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"老板～恭喜您的小秘书升级到11级"}));
    // The 2 comes from work2 in the old record; the answer already calls her idle.
    EXPECT_EQ(posted, (std::vector<std::string>{"SEC_WORK_OVER 2"}));
    EXPECT_EQ(logic()->getSecretaryKey(), 2);

    // Refused: the record stays, nothing is posted.
    for (const auto& [reply, box] : {std::pair{R"({"ret":"410"})", "小秘书正在工作中，不能开始新的工作！"},
                                     std::pair{R"({"ret":"9"})", "系统错误(错误码9)"}}) {
        for (MsgBoxWin* shown : boxes()) shown->removeFromParent();
        posted.clear();
        server.script("finishSecWorkAtOnce", reply);
        const std::size_t at = server.requestCount();
        logic()->finishWorkAtOnce();
        ASSERT_TRUE(settle(at + 1));
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{box}));
        EXPECT_TRUE(posted.empty());
        EXPECT_EQ(logic()->getSecretaryInfo()->level, 11);
    }
}

TEST_F(SecretaryRequestsTest, HeartbeatDataBeforeTheFirstRecordMakesTheRecordWithoutALevelUp) {
    testsupport::LogCapture log;
    logic()->cacheSecWorkInfo();
    logic()->workEndBackCall(replyDict({{"level", "12"}, {"exp", "0"}, {"working", "0"}, {"workingEnd", "-1"}}));
    // Level 12 is past the goal of 11, but a first record has no earlier level to rise from, so
    // neither the task nor the box may appear.
    EXPECT_TRUE(told.empty()) << "no level task reported";
    EXPECT_FALSE(log.contains("小秘书升级了"));
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(posted, (std::vector<std::string>{"SEC_WORK_OVER 0"}));
    ASSERT_NE(logic()->getSecretaryInfo(), nullptr);
    EXPECT_EQ(logic()->getSecretaryInfo()->level, 12);

    // With a record, a rise is a level-up.
    logic()->workEndBackCall(replyDict({{"level", "13"}, {"working", "0"}}));
    EXPECT_TRUE(log.contains("小秘书升级了"));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"老板～恭喜您的小秘书升级到13级"}));
}
