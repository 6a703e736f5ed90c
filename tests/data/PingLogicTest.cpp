// The heartbeat stepped by the director: its polls and checks at their ticks, stopping and restarting, and the ping and tips replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "club/ItemObjectLayer.h"
#include "data/ItemObj.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/ui/ControlButton.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/hub/Global.h"
#include "social/PhotoDown.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialLogic.h"
#include "staff/StarCardLogic.h"
#include "support/ClubScene.h"
#include "support/ReplyDict.h"
#include "support/SessionTest.h"

namespace {

// The smallest configuration the checks need. VIP 0 allows 3 drive-offs and VIP 1 allows 5, with
// no row for other levels; beer of rank 2 holds 40 cups at level 1 and 60 at level 2; rum is
// absent on purpose of the tests that push it.
constexpr const char* kBundle = R"JSON({
  "vip": [{"lv": "0", "fightTime": "3"}, {"lv": "1", "fightTime": "5"}],
  "drinks": [{"code": "beer", "level": "1", "rank": "2"}],
  "drinkRank": [{"rank": "2", "level": "1", "cups": "40"}, {"rank": "2", "level": "2", "cups": "60"}],
  "item": [{"code": "item11", "type": "3"}],
  "task": [{"code": "t1", "type": "6", "unlock": "1", "parent": "0", "goalnum": "5"}]
})JSON";

// Fixture with the heartbeat running from server time 1000. A test moves time with tick(), one
// second per beat, and then looks at the requests the server received, the notifications in posts
// and the state in Global, so expected times are 1000 plus the ticks so far.
class HeartbeatTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        ASSERT_TRUE(loadConfig(kBundle));
        Global* hub = Global::instance();
        hub->guestInterval = 3.0f;
        // A round start makes the expected times easy to follow: after 30 ticks the clock reads
        // 1030.
        hub->serverTime = 1000;
        PingLogic::create()->startUpdate();
    }
    void TearDown() override {
        // The answer is kept outside the fixture, and a test may end with the service switched
        // off; the next one must find it on.
        LocationCpp::callIOSLocation()->setServicesAnswer(true);
        SessionTest::TearDown();
    }

    // One heartbeat second; then every request it sent has been answered and handled.
    void tick(int seconds = 1) {
        // Steps one second at a time because a single long step is cut short by the scheduler and
        // would lose beats.
        for (int i = 0; i < seconds; ++i) {
            director()->step(1.0f);
            // Waiting after every beat keeps replies from slipping into a later second. When the
            // wait fails, ASSERT leaves only tick(), and the calling test goes on.
            ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
        }
    }
    std::size_t sent(const std::string& name) const { return server.requestsNamed(name).size(); }
    // Puts the player in the own club with the main screen up, at a level that meets hooligans.
    void atHomeInClub(int level = 8) {
        Global* hub = Global::instance();
        // Mode 1 is the club with its main screen up, which the hooligan check and the task
        // reminder require. The default level 8 is the lowest in the tests at which hooligans
        // come; level 7 gets none.
        hub->clubMode = 1;
        hub->ownPlayer.res.level = level;
    }
    void observe(const char* name) {
        // Notes each post in order of arrival, as "name=text" when it carries a string, for
        // example "SHOW_EMAIL_COUNT=3", and as the bare name otherwise.
        engine::NotificationCenter::getInstance()->addObserver(nullptr, name, [this, name](engine::Ref* object) {
            auto* text = dynamic_cast<engine::String*>(object);
            posts.push_back(std::string(name) + (text ? "=" + text->getString() : ""));
        });
    }

    std::vector<std::string> posts;
};

}  // namespace

// Follows 30 beats one by one: integer division gives the polls due so far, so second 14 expects 2
// pings and no tips, and second 15 expects 3 and 1.
TEST_F(HeartbeatTest, PingEveryFiveSecondsAndTipsEveryFifteen) {
    Player& own = Global::instance()->ownPlayer;
    for (int second = 1; second <= 30; ++second) {
        // Set just before the twelfth beat, so the ping at 15 is the first that can carry the 4
        // clicks. It also clears the count, and the ping at 20 reports 0.
        if (second == 12) own.tbClicks = 4;
        tick();
        EXPECT_EQ(sent("ping"), static_cast<std::size_t>(second / 5)) << second;
        EXPECT_EQ(sent("tips"), static_cast<std::size_t>(second / 15)) << second;
        // The first ping also asks whether the star cards' free draws are due back.
        if (second <= 5) {
            EXPECT_EQ(sent("recoveryDrawNum"), static_cast<std::size_t>(second / 5)) << second;
        }
    }
    EXPECT_EQ(Global::instance()->serverTime, 1030);
    const auto pings = server.requestsNamed("ping");
    EXPECT_EQ(pings[2].params(), nlohmann::ordered_json::parse(R"({"tbcc":"4","ping":"ping"})"));
    EXPECT_EQ(pings[3].params().value("tbcc", ""), "0");
    EXPECT_EQ(own.tbClicks, 0);
    EXPECT_EQ(server.requestsNamed("tips")[0].params(), nlohmann::ordered_json::parse(R"({"ids":""})"));
}

TEST_F(HeartbeatTest, AMinuteLongStepSendsOnePingThenTheBeatGoesOn) {
    // The app back from a minute in the background: one frame step covers all of it.
    director()->step(60.0f);
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(sent("ping"), 1u);
    // Eight ticks ran (the scheduler's cap per step), the fifth sent the ping: two more seconds bring the next.
    tick();
    EXPECT_EQ(sent("ping"), 1u);
    tick();
    EXPECT_EQ(sent("ping"), 2u);
}

// Only the server clock goes on during the guide. In 20 ticks it reaches 1020, while pings and the
// position report, otherwise due at the fifth and tenth beat, stay away.
TEST_F(HeartbeatTest, DuringTheGuideOnlyTheClockRuns) {
    Global* hub = Global::instance();
    hub->inGuide = true;
    tick(20);
    EXPECT_EQ(hub->serverTime, 1020);
    EXPECT_EQ(sent("ping"), 0u);
    EXPECT_EQ(sent("saveJWD"), 0u);
    // The counters did not grow: the first ping comes five ticks after the guide.
    hub->inGuide = false;
    tick(4);
    EXPECT_EQ(sent("ping"), 0u);
    tick();
    EXPECT_EQ(sent("ping"), 1u);
}

// Stopping freezes the clock and the poll counters alike. With 3 beats counted before the stop,
// two more after the restart complete the five for a ping, however long the pause was.
TEST_F(HeartbeatTest, StopsAndRestartsWithItsCountersKept) {
    PingLogic* ping = PingLogic::create();
    tick(3);
    ping->overUpdate();
    EXPECT_FALSE(ping->isRunning());
    tick(20);
    EXPECT_EQ(Global::instance()->serverTime, 1003);
    EXPECT_EQ(sent("ping"), 0u);
    EXPECT_EQ(sent("tips"), 0u);

    ping->startUpdate();
    // A second start must not add a second beat; the next tick moving the clock only from 1003 to
    // 1004 shows that it does not.
    ping->startUpdate();
    EXPECT_TRUE(ping->isRunning());
    tick();
    EXPECT_EQ(Global::instance()->serverTime, 1004);
    tick();
    EXPECT_EQ(sent("ping"), 1u);
}

// The first report comes at tick 10 and the next 60 ticks later, at tick 70.
TEST_F(HeartbeatTest, LocationIsReportedOnTheTenthTickThenEveryMinuteOutsideParties) {
    LocationCpp::callIOSLocation()->setLocation(116.3, 39.9);
    tick(9);
    EXPECT_EQ(sent("saveJWD"), 0u);
    tick();
    ASSERT_EQ(sent("saveJWD"), 1u);
    // The coordinates go out as text with six decimals.
    EXPECT_EQ(server.requestsNamed("saveJWD")[0].params(),
              nlohmann::ordered_json::parse(R"({"longitude":"116.300000","latitude":"39.900000"})"));
    tick(59);
    EXPECT_EQ(sent("saveJWD"), 1u);
    tick();
    EXPECT_EQ(sent("saveJWD"), 2u);

    // In a party room the report waits and comes on the first tick outside.
    Global::instance()->inParty = true;
    // The wait goes on counting in the party, so after 75 ticks the report is overdue and needs
    // just one tick outside.
    tick(75);
    EXPECT_EQ(sent("saveJWD"), 2u);
    Global::instance()->inParty = false;
    tick();
    EXPECT_EQ(sent("saveJWD"), 3u);
    EXPECT_FALSE(PingLogic::create()->locationOff);
}

// The first row meets every condition and the others mostly change one thing at a time, so a
// failing row points at the check concerned. An arrival shows as an interval of 6.0.
TEST_F(HeartbeatTest, HooligansComeEveryEightySecondsOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        int level;
        int clubMode;   // 1: the own club with its main screen
        bool visiting;  // a friend's club is shown
        bool inParty;
        std::uint32_t draw;   // raw value of the check's draw: 1 + value mod 100 against 15
        float guestInterval;  // 1.0 while a crowd boost runs
        int hooligans;        // already in the club
        int vip;              // VIP 0 allows 3 drive-offs a day, 1 allows 5; 9 has no row
        int hitTimes;         // today's drive-offs
        bool arrives;
    };
    // The draw is lucky up to 15: raw 14 and raw 114 both give 1 + 14 = 15, while raw 15 gives 16
    // and brings nobody. Three hooligans in the club is the limit, so the row with two still lets
    // one in.
    const Case cases[] = {
        {"every condition holds", 8, 1, false, false, 14, 3.0f, 0, 0, 0, true},
        {"level 7 never", 7, 1, false, false, 14, 3.0f, 0, 0, 0, false},
        {"no main screen (decoration mode)", 8, 2, false, false, 14, 3.0f, 0, 0, 0, false},
        {"visiting a friend", 8, 1, true, false, 14, 3.0f, 0, 0, 0, false},
        {"in a party", 8, 1, false, true, 14, 3.0f, 0, 0, 0, false},
        {"the draw's 15 is the last lucky one", 8, 1, false, false, 114, 3.0f, 0, 0, 0, true},
        {"a draw of 16 is not", 8, 1, false, false, 15, 3.0f, 0, 0, 0, false},
        {"crowd boost", 8, 1, false, false, 14, 1.0f, 0, 0, 0, false},
        {"two in: a third may come", 8, 1, false, false, 14, 3.0f, 2, 0, 0, true},
        {"three in: no fourth", 8, 1, false, false, 14, 3.0f, 3, 0, 0, false},
        {"drive-offs used up", 8, 1, false, false, 14, 3.0f, 0, 0, 3, false},
        {"a higher VIP row allows more", 8, 1, false, false, 14, 3.0f, 0, 1, 3, true},
        {"a VIP level without its row", 8, 1, false, false, 14, 3.0f, 0, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new instance starts with its counters at zero, so the 80th beat of every row is the
        // 80th of its own heartbeat.
        PingLogic::destroyInstance();
        PingLogic::create()->startUpdate();
        Global* hub = Global::instance();
        atHomeInClub(c.level);
        // Overrides the mode that atHomeInClub has just set, so it has to come after that call.
        hub->clubMode = c.clubMode;
        hub->ownUserId = "10001";
        // The club counts as the player's own when this number matches the text in ownUserId;
        // 20001 stands for a friend's club.
        hub->shownOwnerId = c.visiting ? 20001 : 10001;
        hub->inParty = c.inParty;
        hub->guestInterval = c.guestInterval;
        hub->hooliganCount = c.hooligans;
        hub->ownPlayer.vip = c.vip;
        hub->ownPlayer.res.hitTimes = c.hitTimes;
        engine::Random::seed(1);
        tick(79);
        EXPECT_FLOAT_EQ(hub->guestInterval, c.guestInterval) << "not before the 80th beat";
        // Scripted only now, so the check on the next beat gets this value and no earlier draw can
        // use it up.
        engine::Random::scriptNext({c.draw});
        tick();
        EXPECT_FLOAT_EQ(hub->guestInterval, c.arrives ? 6.0f : c.guestInterval);
        // Without the club's item layer only the interval changes.
        EXPECT_EQ(hub->hooliganCount, c.hooligans);
        hub->inParty = false;
    }
}

// With an item layer present the arrival goes further than the interval: the layer gets a child
// for the hooligan and the count rises to 1.
TEST_F(HeartbeatTest, HooliganEntersThroughTheItemLayerAndIsCounted) {
    // Creating the layer is enough for the heartbeat to find it; the RefPtr keeps it alive until
    // the beat that needs it.
    engine::RefPtr<ItemObjectLayer> layer(ItemObjectLayer::create());
    atHomeInClub();
    tick(79);
    // Raw 0 gives a draw of 1, well within the lucky 15.
    engine::Random::scriptNext({0});
    tick();
    EXPECT_FLOAT_EQ(Global::instance()->guestInterval, 6.0f);
    EXPECT_EQ(Global::instance()->hooliganCount, 1);
    EXPECT_NE(layer->getChildByTag(ItemObjectLayer::kRoleControllTag), nullptr);
}

// The boost loses one second per beat. It still holds after 299 and ends with the 300th, when the
// interval returns to 3.0 and the counter rests at 0.
TEST_F(HeartbeatTest, CrowdBoostRunsOutAfterItsSeconds) {
    Global* hub = Global::instance();
    hub->guestInterval = 1.0f;
    PingLogic::create()->crowdBoost = PingLogic::kCrowdBoostSeconds;
    tick(299);
    EXPECT_FLOAT_EQ(hub->guestInterval, 1.0f);
    tick();
    EXPECT_FLOAT_EQ(hub->guestInterval, 3.0f);
    EXPECT_EQ(PingLogic::create()->crowdBoost, 0);
}

TEST_F(HeartbeatTest, OpenTaskIsRemindedEvery181SecondsInTheOwnClub) {
    observe("HAVE_TASK");
    atHomeInClub(1);
    Global::instance()->ownPlayer.tasks = ",0,";
    auto* reply = engine::Dictionary::create();
    auto* list = engine::Array::create();
    auto* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create("t1"), "code");
    entry->setObject(engine::String::create("0"), "num");
    list->addObject(entry);
    reply->setObject(list, "p");
    // Feeds the task list straight into the reply handler, so the test does not need a request for
    // it.
    TaskLogic::create()->loadTasksOk(reply);
    // Without a running task there would be no reminder at all, and the silence checked below
    // would prove nothing.
    ASSERT_EQ(TaskLogic::create()->getRuningTask()->count(), 1u);

    tick(180);
    EXPECT_TRUE(posts.empty());
    tick();
    EXPECT_EQ(posts, std::vector<std::string>{"HAVE_TASK"});
    // Away from the main screen the reminder is skipped, and the count starts again all the same.
    Global::instance()->clubMode = 2;
    // These 181 ticks use up one full round without a post. Were the reminder only put off, it
    // would come on the first tick back in mode 1, but another 181 are needed.
    tick(181);
    EXPECT_EQ(posts.size(), 1u);
    Global::instance()->clubMode = 1;
    tick(180);
    EXPECT_EQ(posts.size(), 1u);
    tick();
    EXPECT_EQ(posts.size(), 2u);
}

// Where the player is decides which checks of the tick run: the staff check and the task reminder only
// with the own club on the main screen, outside parties; the position report outside parties, or the
// mark that the service is off.
TEST_F(HeartbeatTest, ChecksRunOnlyWhereThePlayerIs) {
    struct Case {
        const char* name;
        int clubMode;   // 1 the club with the main screen, 2 decoration
        bool visiting;  // the club shown is a friend's
        // A party silences the staff check, the reminder and the position report together, even
        // when the own club is the one shown.
        bool inParty;
        bool serviceOn;     // the position service's answer
        bool staffChecked;  // the star whose time is over is dismissed ("fireStar")
        bool reminded;      // "HAVE_TASK" at the 181st tick
        bool reported;      // "saveJWD" sent
        bool locationOff;
    };
    const Case cases[] = {
        {"own club shown", 1, false, false, true, true, true, true, false},
        {"own club in decoration", 2, false, false, true, false, false, true, false},
        {"newer decoration window", 0, false, false, true, false, false, true, false},
        {"a friend's club", 1, true, false, true, false, false, true, false},
        {"in a party", 1, false, true, true, false, false, false, false},
        {"position service off", 1, false, false, false, true, true, false, true},
        {"service off in a party", 1, false, true, false, false, false, false, false},
    };
    observe("HAVE_TASK");
    Global* hub = Global::instance();
    hub->ownPlayer.res.level = 1;
    hub->ownPlayer.tasks = ",0,";
    auto* tasks = engine::Dictionary::create();
    auto* list = engine::Array::create();
    list->addObject(replyDict({{"code", "t1"}, {"num", "0"}}));
    tasks->setObject(list, "p");
    TaskLogic::create()->loadTasksOk(tasks);
    ASSERT_EQ(TaskLogic::create()->getRuningTask()->count(), 1u);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the counters again and also clears locationOff, which the row with the service
        // off has set.
        PingLogic::destroyInstance();
        posts.clear();
        // The expected request counts are per row, so the log must not carry over.
        server.clearRequests();
        // A star post whose time ran out long ago: every staff check dismisses it.
        hub->employeeTable->setObject(replyDict({{"type", "2"}, {"id", "star7"}, {"time", "10"}}), 3);
        hub->clubMode = c.clubMode;
        hub->ownUserId = "5";
        hub->shownOwnerId = c.visiting ? 8 : 5;
        hub->inParty = c.inParty;
        LocationCpp::callIOSLocation()->setServicesAnswer(c.serviceOn);
        PingLogic::create()->startUpdate();
        // Just long enough for one reminder, at tick 181, and for three position reports, at ticks
        // 10, 70 and 130; the fourth would come at 190.
        tick(181);
        // Asks only whether a dismissal was sent, not how often.
        EXPECT_EQ(sent("fireStar") > 0, c.staffChecked);
        EXPECT_EQ(posts, c.reminded ? std::vector<std::string>{"HAVE_TASK"} : std::vector<std::string>{});
        EXPECT_EQ(sent("saveJWD"), c.reported ? 3u : 0u);
        // The mark is set only when the service is asked, which does not happen in a party; so the
        // last row expects false although the service is off.
        EXPECT_EQ(PingLogic::create()->locationOff, c.locationOff);
    }
}

// An upgrade that has run out is closed only in the own club and outside parties. The time 1003
// passes during the party, the tick at 1006 in a friend's club still leaves it, and the one at
// 1007 at home sets it to 0.
TEST_F(HeartbeatTest, DrinkCapacityUpgradesEndOnTheTickTheirTimeComesAtHome) {
    auto* reply = engine::Dictionary::create();
    auto* list = engine::Array::create();
    list->addObject(replyDict(
        {{"code", "beer"}, {"level", "1"}, {"id", "5"}, {"tankage", "1"}, {"num", "3"}, {"upgradeTime", "1003"}}));
    reply->setObject(list, "p");
    DrinkLogic::create()->loadDrinksOk(reply);
    // Points at the record DrinkLogic keeps, so the later checks see each change without a new
    // lookup.
    const Drink* beer = DrinkLogic::create()->getDrinkByCode("beer");
    ASSERT_NE(beer, nullptr);
    Global* hub = Global::instance();
    hub->inParty = true;
    tick(5);
    EXPECT_EQ(beer->upgradeTime, 1003);
    hub->inParty = false;
    hub->ownUserId = "5";
    hub->shownOwnerId = 8;
    tick();
    EXPECT_EQ(beer->upgradeTime, 1003);
    hub->shownOwnerId = 5;
    tick();
    EXPECT_EQ(beer->upgradeTime, 0);
}

// A queued picture waits for the 16th beat; after 15 it is still in the queue.
TEST_F(HeartbeatTest, HeadPicturesStartEverySixteenSeconds) {
    Global::instance()->photoUrl = server.baseUrl() + "/photo/";
    PhotoDown::addFile("head_5_1.png");
    tick(15);
    EXPECT_EQ(PhotoDown::queuedNames().size(), 1u);
    tick();
    EXPECT_TRUE(PhotoDown::queuedNames().empty());
    // Lets the download finish before the test ends, so it does not run on into the next one.
    EXPECT_TRUE(pumpUntil([] { return !PhotoDown::isDownloading(); }, 10, 0));
}

// Result 99 closes the session: the heartbeat stops, the loaded marks of buildings and drinks are
// taken back, and the payload is ignored, so the 9 days never reach loginDays.
TEST_F(HeartbeatTest, PingReplyWithRet99EndsTheSession) {
    // Set to true first, so that the reset to false can be seen.
    BuildLogic::create()->loaded = true;
    DrinkLogic::create()->loaded = true;
    server.script("ping", R"({"ret":99,"p":{"days":"9"}})");
    tick(5);
    EXPECT_EQ(sent("ping"), 1u);
    EXPECT_FALSE(PingLogic::create()->isRunning());
    EXPECT_FALSE(BuildLogic::create()->loaded);
    EXPECT_FALSE(DrinkLogic::create()->loaded);
    EXPECT_EQ(Global::instance()->loginDays, 0);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "用户未登陆或长时间无操作");
    EXPECT_EQ(shown[0]->getMode(), 2);
    // Both buttons carry the same command, so either answer leads to the same place.
    EXPECT_EQ(shown[0]->getOkName(), "MsgCommand_SYSTEM_ERROR");
    EXPECT_EQ(shown[0]->getCancelName(), "MsgCommand_SYSTEM_ERROR");
    // Time enough for two more pings, had the heartbeat gone on.
    tick(10);
    EXPECT_EQ(sent("ping"), 1u);
}

TEST_F(HeartbeatTest, OneInvitationBoxAtATime) {
    const char* invites = R"({"ret":0,"p":{"p":[{"inviteName":"Ann","partyID":"42","id":"3"},
                                              {"inviteName":"Bob","partyID":"43","id":"4"}]}})";
    // Scripted twice, as two pings are answered with these invitations, one before and one while
    // the box is open.
    server.script("ping", invites);
    server.script("ping", invites);
    tick(5);
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "Ann邀请您进入派对(房间号:42)");
    EXPECT_EQ(shown[0]->getOkName(), "PARTYINVITE");
    EXPECT_EQ(shown[0]->getCancelName(), "PARTYINVITE_CANCEL");
    // Both buttons hold the same dictionary, so accepting and declining each know the invitation.
    // It is the first entry of the reply; Bob's is not shown.
    auto* invitation = dynamic_cast<engine::Dictionary*>(shown[0]->getOkObject());
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(shown[0]->getCancelObject(), invitation);
    EXPECT_EQ(invitation->valueForKey("id")->getString(), "3");
    EXPECT_EQ(invitation->valueForKey("partyID")->getString(), "42");

    // While the box waits, a later invitation shows nothing; once it is answered the next one shows.
    tick(5);
    EXPECT_EQ(boxes().size(), 1u);
    // Answering clears partyInviteOpen, the mark that held back the second ping's invitation; from
    // here a new one may show.
    tapNode(shown[0]->getCancelButton());
    EXPECT_FALSE(SocialLogic::create()->partyInviteOpen);
    server.script("ping", R"({"ret":0,"p":{"p":[{"inviteName":"Cid","partyID":"44","id":"5"}]}})");
    tick(5);
    shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "Cid邀请您进入派对(房间号:44)");
}

// The id alone decides whether a notice is new. The first ping queues one of its two entries, as
// both have id 1, and the second adds only id 2, even though the text for id 1 has changed.
TEST_F(HeartbeatTest, SystemNoticesAreQueuedOncePerId) {
    const char* first = R"({"ret":0,"p":{"s":[{"id":"1","msg":"one","time":"999999","diff":"5"},
                                            {"id":"1","msg":"one again","time":"999999","diff":"5"}]}})";
    const char* second = R"({"ret":0,"p":{"s":[{"id":"1","msg":"changed","time":"999999","diff":"5"},
                                             {"id":"2","msg":"two","time":"999999","diff":"5"}]}})";
    server.script("ping", first);
    server.script("ping", second);
    NoticeManager* notices = NoticeManager::shareManager();
    tick(5);
    EXPECT_EQ(notices->getWaitList()->count(), 1u);
    tick(5);
    EXPECT_EQ(notices->getWaitList()->count(), 2u);
}

// One reply with many parts at once, followed by a second with few, to show what each part changes
// and what an absent part does.
TEST_F(HeartbeatTest, PingReplyAppliesWhatTheServerPushes) {
    Global* hub = Global::instance();
    // Gives the player an id to recognise, as the item credited by the reply must carry it as
    // owner.
    hub->ownPlayer.id = 321;
    auto* beer = new Drink();
    beer->code = "beer";
    beer->level = 1;
    beer->tankage = 1;
    DrinkLogic::create()->putDrink(beer, "beer");
    // DrinkLogic holds its own reference after putDrink, so the one from new is given back here.
    beer->release();
    for (const char* name :
         {"SHOW_EMAIL_COUNT", "GET_ACTIVE_REWARD", "FIRST_RECHARGE_SUCCESS", "itemobject_click_drop"})
        observe(name);

    server.script("ping", R"({"ret":0,"p":{
        "b":[{"msg":"hello","id":"7","msgType":"2","addInfo":"42"},{"msg":"again","id":"7","msgType":"0","addInfo":""},
             {"msg":"no id","id":"","msgType":"0","addInfo":""}],
        "c":"3","days":"4","tbcc":{"tbCount":"9","isDrop":"0"},
        "pay":{"code":"item11","num":"2"},
        "vipDrink":[{"code":"beer","id":"77","num":"5"},{"code":"rum","id":"78","num":"1"}],
        "event":"6","dz":"1",
        "p":[{"inviteName":"Ann","partyID":"42","id":"3"},{"inviteName":"Bob","partyID":"43","id":"4"}],
        "sec":{"level":"25","exp":"10","working":"0","workingEnd":"0"}}})");
    tick(5);
    // The order of the posts is part of the check and follows the handler, not the order of the
    // keys in the reply.
    EXPECT_EQ(posts, (std::vector<std::string>{"SHOW_EMAIL_COUNT=3", "itemobject_click_drop", "FIRST_RECHARGE_SUCCESS",
                                               "GET_ACTIVE_REWARD=6"}));
    const auto& labels = ScrollLabelCommand::create()->getLabels();
    // Three broadcasts give one label: the second repeats id 7 and the third has no id.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "hello");
    EXPECT_EQ(labels[0].type, 2);
    EXPECT_EQ(labels[0].extra, "42");
    EXPECT_FALSE(labels[0].own);
    EXPECT_EQ(hub->loginDays, 4);
    EXPECT_EQ(hub->ownPlayer.tbCount, 9);
    // With isDrop 0 nothing is left pending; the second reply has isDrop 1 and keeps the drop,
    // coins included, without posting it.
    EXPECT_FALSE(hub->ownPlayer.tbDropPending);
    ItemObj* cake = PlayerLogic::create()->getItemByCode("item11");
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->num, 2);
    EXPECT_EQ(cake->ownerId, 321);
    EXPECT_EQ(hub->ownPlayer.billed, 1);
    const Drink* filled = DrinkLogic::create()->getDrinkByCode("beer");
    EXPECT_TRUE(filled->open);
    EXPECT_EQ(filled->drinkCf.rank, 2);
    EXPECT_EQ(filled->id, 77);
    EXPECT_EQ(filled->num, 5);
    // Both numbers come from the configuration: rank 2 holds 40 cups at level 1 and would hold 60
    // at level 2. The reply itself gives only the id and the count.
    EXPECT_EQ(filled->capacity, 40);
    EXPECT_EQ(filled->nextCapacity, 60);
    // Rum has no record here, and being named in the reply does not create one.
    EXPECT_EQ(DrinkLogic::create()->getDrinkByCode("rum"), nullptr);
    EXPECT_TRUE(hub->shopDiscountOn);
    EXPECT_TRUE(SocialLogic::create()->partyInviteOpen);
    EXPECT_EQ(SecretaryLogic::create()->getSecretaryKey(), 3);

    // Known broadcasts are not shown again, a drop waits for the bowl, a drink already owned keeps its
    // record, and missing numbers read as 0.
    posts.clear();
    server.script("ping", R"({"ret":0,"p":{
        "b":[{"msg":"hello","id":"7","msgType":"2","addInfo":""},{"msg":"news","id":"8","msgType":"1","addInfo":""}],
        "tbcc":{"tbCount":"10","isDrop":"1","coins":"100"},
        "vipDrink":[{"code":"beer","id":"99","num":"1"}]}})");
    tick(5);
    // The two counters are posted at every successful ping, as 0 when the reply lacks them. The
    // recharge and drop posts come only with their own cause, and neither is given here.
    EXPECT_EQ(posts, (std::vector<std::string>{"SHOW_EMAIL_COUNT=0", "GET_ACTIVE_REWARD=0"}));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1].text, "news");
    EXPECT_TRUE(hub->ownPlayer.tbDropPending);
    ASSERT_TRUE(hub->ownPlayer.tbDrop);
    EXPECT_EQ(hub->ownPlayer.tbDrop->valueForKey("coins")->getString(), "100");
    // Beer is open since the first reply, so the new id 99 is not taken over.
    EXPECT_EQ(filled->id, 77);
    EXPECT_EQ(hub->loginDays, 0);
    EXPECT_FALSE(hub->shopDiscountOn);
}

// A refusal other than 99 drops the whole payload but leaves the session and the heartbeat alone.
TEST_F(HeartbeatTest, PingRefusalChangesNothing) {
    observe("SHOW_EMAIL_COUNT");
    Global::instance()->loginDays = 8;
    server.script("ping", R"({"ret":7,"p":{"c":"3","days":"4","dz":"1"}})");
    tick(5);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(Global::instance()->loginDays, 8);
    EXPECT_FALSE(Global::instance()->shopDiscountOn);
    EXPECT_TRUE(PingLogic::create()->isRunning());
}

// Follows the recovery time from 1012 on. Every ping at or after that time asks for the draws, and
// only a reply with result 0 and both counters moves it.
TEST_F(HeartbeatTest, FreeDrawsAreAskedBackAtEveryPingUntilAReplyGrantsThemOutsideTheGuide) {
    observe("time_out_callback");
    StarCardLogic* cards = StarCardLogic::create();
    cards->updateData(2, 1012);
    // Throws away whatever updateData may have posted, so only the grant can appear in posts
    // later.
    posts.clear();
    tick(10);  // the pings at 1005 and 1010 are early
    EXPECT_EQ(sent("recoveryDrawNum"), 0u);

    // Refused, without its counters, without a result: none is a grant, so each next ping asks again.
    server.script("recoveryDrawNum", R"({"ret":"5","p":{"dscc":"0","drt":"2000"}})");
    server.script("recoveryDrawNum", R"({"ret":"0","p":{"dscc":"0"}})");
    server.script("recoveryDrawNum", R"({"p":{"dscc":"0","drt":"2000"}})");
    // These are the pings at 1015, 1020 and 1025. The time stays 1012 after each of them, so the
    // next one finds the draws still due.
    for (std::size_t asked = 1; asked <= 3; ++asked) {
        SCOPED_TRACE(asked);
        tick(5);
        EXPECT_EQ(sent("recoveryDrawNum"), asked);
        EXPECT_EQ(cards->getRecoveryTime(), 1012);
    }
    EXPECT_EQ(server.requestsNamed("recoveryDrawNum")[0].field("json"), "");
    EXPECT_TRUE(posts.empty());

    // The grant at 1030 moves the time on; nothing is asked until it is reached.
    server.script("recoveryDrawNum", R"({"ret":"0","p":{"dscc":"1","drt":"1060.7"}})");
    tick(5);
    EXPECT_EQ(Global::instance()->serverTime, 1030);
    EXPECT_EQ(sent("recoveryDrawNum"), 4u);
    // The fraction is cut off, so 1060.7 counts as 1060 and the ping at 1060 is already in time.
    EXPECT_EQ(cards->getRecoveryTime(), 1060);
    EXPECT_EQ(cards->getExtractCardTimesTotal(), -1);  // no daily count in this club: 0 - 1
    EXPECT_EQ(posts, std::vector<std::string>{"time_out_callback"});
    // Pings go out at 1035 to 1055, all before the new time; the one at 1060 reaches it and asks.
    tick(25);
    EXPECT_EQ(sent("recoveryDrawNum"), 4u);
    tick(5);
    EXPECT_EQ(sent("recoveryDrawNum"), 5u);
    // Never more often than every 5 s, however often the check runs.
    cards->checkRecovery(Global::instance()->serverTime);
    // The last question went out at 1060, so 1060 and 1064 both fall within its five seconds.
    cards->checkRecovery(Global::instance()->serverTime + 4);
    ASSERT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(sent("recoveryDrawNum"), 5u);

    // Due during the guide: asked only once the guide is over.
    cards->updateData(0, 1100);
    Global::instance()->inGuide = true;
    // The clock passes 1100 during the guide, but no ping goes out then, and it is the ping that
    // asks. Five ticks after the guide the first one does.
    tick(45);
    EXPECT_EQ(Global::instance()->serverTime, 1105);
    EXPECT_EQ(sent("recoveryDrawNum"), 5u);
    Global::instance()->inGuide = false;
    tick(5);
    EXPECT_EQ(sent("recoveryDrawNum"), 6u);
}

// Each poll sends the ids of all tips received before it, each with a comma in front. The polls
// fall at 15, 30, 45 and 60; the refused third reply adds nothing, so the last two send the same
// list.
TEST_F(HeartbeatTest, TipIdsAccumulateForEveryPoll) {
    server.script("tips", R"({"ret":0,"p":[{"id":"4","msg":"a"},{"id":"9","msg":"b"}]})");
    server.script("tips", R"({"ret":0,"p":[{"id":"12","msg":"c"}]})");
    server.script("tips", R"({"ret":5,"p":[{"id":"13","msg":"refused"}]})");
    tick(60);
    const auto polls = server.requestsNamed("tips");
    ASSERT_EQ(polls.size(), 4u);
    EXPECT_EQ(polls[1].params().value("ids", "?"), ",4,9");
    EXPECT_EQ(polls[2].params().value("ids", "?"), ",4,9,12");
    EXPECT_EQ(polls[3].params().value("ids", "?"), ",4,9,12");
    EXPECT_EQ(PingLogic::create()->getTipIds(), ",4,9,12");
}

// With a club up, each tip of the reply becomes a text notice of its own, two here.
TEST_F(HeartbeatTest, TipsBecomeTextNoticesOverTheClub) {
    testsupport::ClubScene record;
    // Held for the whole test, so the club is still there when the tips reply arrives at tick 15.
    engine::RefPtr<GameScene> club(testsupport::ClubScene::make());
    server.script("tips", R"({"ret":0,"p":[{"id":"4","msg":"a"},{"id":"9","msg":"b"}]})");
    tick(15);
    EXPECT_EQ(NoticeManager::shareManager()->getTextList()->count(), 2u);
}
