// The channel-platform bridge and the channel login scenes, answered by the scripted channel platform from
// its own thread: the session callbacks by channel, the Dresk road, its retry box and the bounded retries,
// late answers, the Vantiro, Palvo and device-id scenes.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/String.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "login/ChannelLoginLayer.h"
#include "login/DreskLoginLyaer.h"
#include "login/SDKPalvoLoginLayer.h"
#include "login/ServiceSDK.h"
#include "login/UUIDLoginLayer.h"
#include "login/VantiroLoginLayer.h"
#include "platform/ChannelPlatform.h"
#include "platform/NativeCallbacks.h"
#include "shell/bridge/JavaCallbacks.h"
#include "support/GateTest.h"

using platform::ChannelAnswer;
using Outcome = platform::ChannelAnswer::Outcome;

namespace {

// Plays login scenes from their opening to the game's login request, with the channel platform and
// the HTTP server both scripted. A test queues platform answers and server replies, opens a scene
// and advances frames; the platform's answers come in through the native callbacks and are handled
// during the director's step. Platform time is simulated and moves with the frames, while server
// replies arrive in real time, so tests count frames for the one and wait for the other. Session
// ids and the pending-login flag live outside the scenes and outlast them, so they are reset by
// hand.
constexpr const char* kRefused = R"({"ret":"102"})";

class ChannelLoginTest : public GateTest {
protected:
    // The session and user ids are static, so values from an earlier test would still be there
    // without the two clears.
    void SetUp() override {
        GateTest::SetUp();
        ServiceSDK::sid.clear();
        ServiceSDK::uin.clear();
        JavaCallbacks::install();
        channel.listen();
    }
    void TearDown() override {
        platform::setMessageObserver(nullptr);
        JavaCallbacks::uninstall();
        GateTest::TearDown();
    }
    // One frame: the platform's clock and its due answers, then the director, which runs the callbacks.
    void frame() {
        now += kFrame;
        channel.pump(now);
        step(static_cast<float>(kFrame));
    }
    void runFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18 frames, even if the division
        // lands just below 18 and would be cut to 17.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) frame();
    }
    void open(engine::Scene* next) {
        director()->replaceScene(next);
        frame();
    }
    // Searches the direct children of the running scene and returns the first of the type, or
    // null; a layer nested deeper is not found.
    template <class T>
    static T* layerOn() {
        engine::Scene* running = director()->getRunningScene();
        if (!running) return nullptr;
        for (engine::Node* child : running->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) return typed;
        return nullptr;
    }
    std::size_t sent(const std::string& name) const { return channel.count(name); }
    std::vector<RecordedRequest> logins() const { return server.requestsNamed("login"); }
    // Runs frames (at most 2 s of platform time) until the game sends its n-th login, then waits for that
    // request to be answered and handled.
    bool loginAnswered(std::size_t n) {
        // Stops early once a login is pending, since its request is then on the way. Without one,
        // 120 frames of 1/60 s make up the 2 s limit.
        for (int i = 0; i < 120 && !PlayerLogic::create()->loginPending && logins().size() < n; ++i) frame();
        return deliverUntil(
            [&] { return logins().size() >= n && engine::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // A missing key, a value that is not a string and an empty string all read as "". The contains
    // check must come first, because a const JSON object may not be indexed with a missing key.
    static std::string param(const RecordedRequest& r, const char* key) {
        const auto params = r.params();
        return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : std::string();
    }
    static std::string statusOf(ChannelLoginLayer* layer) {
        return layer && layer->getStatusLabel() ? layer->getStatusLabel()->getString() : std::string();
    }
    // Presses OK or Cancel through the button's own control event. A failed ASSERT here returns
    // from this helper alone, and the calling test runs on.
    void pressBox(bool ok) {
        MsgBoxWin* box = runningBox();
        ASSERT_NE(box, nullptr);
        engine::ControlButton* button = ok ? box->getOkButton() : box->getCancelButton();
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        frame();
    }

    static constexpr double kFrame = 1.0 / 60;
    platform::ChannelPlatform channel;
    double now = 0;
};

engine::Scene* sceneOfChannel(int channel) {
    switch (channel) {
        case 3:
        case 7: return SDKPalvoLoginLayer::scene();
        case 5: return VantiroLoginLayer::scene();
        default: return DreskLoginLyaer::scene();
    }
}

}  // namespace

// Runs eight pairs of channel and session. A session alone logs in with the session id as both
// code and password. With a user id, channels 3 and 5 send that id as the password, while 2 and 7
// store both ids but send no login.
TEST_F(ChannelLoginTest, SessionCallbacksLogInBySessionAloneOnAnyChannelAndWithTheUserIdOnThreeAndFive) {
    struct Case {
        int channel;
        bool withUserId;
        bool logsIn;
        const char* password;
    } cases[] = {
        {2, false, true, "sid-9"}, {3, false, true, "sid-9"}, {5, false, true, "sid-9"}, {7, false, true, "sid-9"},
        {2, true, false, ""},      {7, true, false, ""},      {3, true, true, "uin-4"},  {5, true, true, "uin-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + (c.withUserId ? " with user id" : " session alone"));
        server.clearRequests();
        // The refusal ends the case at the login; an accepted one would go on to load the player.
        server.script("login", kRefused);
        ServiceSDK::sid.clear();
        ServiceSDK::uin.clear();
        Global::instance()->channelId = c.channel;
        channel.setSession({"sid-9", "uin-4", c.withUserId});
        // The platform's message counts run on through the loop, so each case expects one more
        // than it started with.
        const std::size_t asked = sent("serviceSID");
        open(sceneOfChannel(c.channel));
        // Vantiro does not log in by itself. Half a second lets its start finish before the button
        // is pressed.
        if (auto* vantiro = layerOn<VantiroLoginLayer>()) {
            runFor(0.5);
            vantiro->onLoginClicked(nullptr, engine::kControlEventTouchUpInside);
        }
        runFor(1.0);
        EXPECT_EQ(sent("serviceSID"), asked + 1);
        EXPECT_EQ(ServiceSDK::sid, "sid-9");
        EXPECT_EQ(ServiceSDK::uin, c.withUserId ? "uin-4" : "");
        if (!c.logsIn) {
            EXPECT_TRUE(logins().empty());
        } else {
            ASSERT_TRUE(loginAnswered(1));
            ASSERT_EQ(logins().size(), 1u);
            EXPECT_EQ(param(logins()[0], "code"), "sid-9");
            EXPECT_EQ(param(logins()[0], "password"), c.password);
            EXPECT_EQ(param(logins()[0], "platform"), std::to_string(c.channel));
        }
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) box->removeFromParent();
        // A flag left set would keep the next case from sending its login.
        PlayerLogic::create()->loginPending = false;
    }
}

// Follows the road one answer at a time: the start's success sends serviceLogin, that login's
// success asks for serviceSID, and the session id becomes the game's login. No reply is scripted
// for it, so the server's default accepts it and the player load follows.
TEST_F(ChannelLoginTest, DreskRoadShowsItsStatusAndTurnsThePlatformSessionIntoOneLoginAndThePlayerLoad) {
    Global::instance()->channelId = 2;
    channel.setSession({"dresk-77", "", false});
    open(DreskLoginLyaer::scene());
    auto* layer = layerOn<DreskLoginLyaer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(statusOf(layer), "正在连接...") << "the first line stays until the platform answers";
    ASSERT_NE(layer->getLoginAgainButton(), nullptr);

    runFor(0.2);
    EXPECT_EQ(statusOf(layer), "打开登陆界面...");
    EXPECT_EQ(sent("serviceLogin"), 1u);
    runFor(0.2);
    EXPECT_EQ(statusOf(layer), "登陆成功,开始加载..");
    EXPECT_EQ(sent("serviceSID"), 1u);

    ASSERT_TRUE(loginAnswered(1));
    EXPECT_EQ(param(logins()[0], "code"), "dresk-77");
    EXPECT_EQ(param(logins()[0], "password"), "dresk-77");
    ASSERT_TRUE(deliverUntil([&] { return !server.requestsNamed("getPlayer").empty(); }));
    ASSERT_EQ(server.requestsNamed("getPlayer").size(), 1u);
    EXPECT_EQ(server.requestsNamed("getPlayer")[0].params()["id"], "10001");
    // Counted after the player load, so a second login sent in the meantime would show up here.
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_EQ(channel.received(), (std::vector<std::string>{"serviceInit", "serviceLogin", "serviceSID"}));
}

// Two failed starts are queued, and the third meets the platform's usual success. After a failure
// the scene waits for the player: OK sends serviceInit again, Cancel ends the program without
// sending exitDreskSdk.
TEST_F(ChannelLoginTest, FailedInitOpensTheRetryBoxWhoseOkRetriesAndWhoseCancelEndsTheProgram) {
    channel.queueAnswers("serviceInit", {{Outcome::Failure, 0.1}, {Outcome::Failure, 0.1}});
    open(DreskLoginLyaer::scene());
    auto* layer = layerOn<DreskLoginLyaer>();
    runFor(0.2);
    EXPECT_EQ(runningBoxTexts(), (std::vector<std::string>{"连接错误，请重新尝试。"}));
    EXPECT_EQ(sent("serviceLogin"), 0u);

    pressBox(true);
    EXPECT_EQ(statusOf(layer), "重新连接中...");
    EXPECT_EQ(sent("serviceInit"), 2u);
    runFor(0.2);
    EXPECT_EQ(runningBoxTexts().size(), 1u) << "the second failure opens a new box";

    pressBox(true);
    runFor(0.3);
    EXPECT_EQ(sent("serviceInit"), 3u);
    EXPECT_EQ(sent("serviceLogin"), 1u) << "the third start succeeded";

    channel.queueAnswers("serviceInit", {{Outcome::Failure, 0.1}});
    open(DreskLoginLyaer::scene());
    runFor(0.2);
    EXPECT_FALSE(director()->isEnded());
    pressBox(false);
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(sent("exitDreskSdk"), 0u);
}

// The first login and its two automatic retries use up the three queued failures. The scene then
// stops and asks, and OK sends a fourth login, which meets the platform's usual success.
TEST_F(ChannelLoginTest, FailedPlatformLoginsRetryAtMostTwiceThenTheBoxLetsThePlayerChoose) {
    channel.queueAnswers("serviceLogin", {{Outcome::Failure, 0.1}, {Outcome::Failure, 0.1}, {Outcome::Failure, 0.1}});
    server.script("login", kRefused);
    open(DreskLoginLyaer::scene());
    auto* layer = layerOn<DreskLoginLyaer>();
    runFor(0.3);  // the start, the first login and its failure
    EXPECT_EQ(sent("serviceLogin"), 2u) << "two quick failures send it twice";
    EXPECT_EQ(statusOf(layer), "登陆失败...");
    runFor(0.5);
    EXPECT_EQ(sent("serviceLogin"), 3u) << "no more than two retries in a row";
    EXPECT_EQ(runningBoxTexts(), (std::vector<std::string>{"连接错误，请重新尝试。"}));
    runFor(2.0);
    EXPECT_EQ(sent("serviceLogin"), 3u);

    pressBox(true);
    EXPECT_EQ(sent("serviceLogin"), 4u) << "OK tries the platform login again, not its start";
    EXPECT_EQ(sent("serviceInit"), 1u);
    runFor(0.5);
    EXPECT_EQ(sent("serviceSID"), 1u);
    ASSERT_TRUE(loginAnswered(1));
}

// A cancel is not handled like a failure: no retry follows within 2 s and the status line stays as
// it was. The player can go on with the button, whose login succeeds, or leave with the back key.
TEST_F(ChannelLoginTest, ACancelledPlatformLoginLeavesTheLogInAgainButtonAndTheBackKey) {
    channel.queueAnswers("serviceLogin", {{Outcome::Cancel, 0}});
    open(DreskLoginLyaer::scene());
    auto* layer = layerOn<DreskLoginLyaer>();
    runFor(2.0);
    EXPECT_EQ(sent("serviceLogin"), 1u);
    EXPECT_EQ(sent("serviceSID"), 0u);
    EXPECT_EQ(statusOf(layer), "打开登陆界面...");

    tapNode(layer->getLoginAgainButton());
    EXPECT_EQ(sent("serviceLogin"), 2u);
    runFor(0.5);
    EXPECT_EQ(sent("serviceSID"), 1u);

    EXPECT_FALSE(director()->isEnded());
    engine::InputDriver::backKey();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(ChannelLoginTest, AnswersArrivingAfterTheSceneHasGoneDoNothing) {
    channel.setAnswer("serviceInit", {Outcome::Success, 1.0});
    open(DreskLoginLyaer::scene());
    // The reference keeps the layer alive after its scene is gone, so isRunning can be asked and a
    // layer that still listens would be noticed.
    engine::RefPtr<DreskLoginLyaer> gone(layerOn<DreskLoginLyaer>());
    open(engine::Scene::create());
    ASSERT_FALSE(gone->isRunning());
    runFor(1.2);
    EXPECT_EQ(sent("serviceLogin"), 0u) << "the late start result opens no platform login";

    // These are the results that a scene still listening would answer with serviceSID and with the
    // player load.
    engine::NotificationCenter::getInstance()->postNotification("SERVICE_LOGIN_FIN", engine::String::create("1"));
    engine::NotificationCenter::getInstance()->postNotification("stc_login_login_complete",
                                                                engine::String::create("10001"));
    platform::onChannelSessionId("late-sid");
    runFor(0.2);
    EXPECT_EQ(sent("serviceSID"), 0u);
    EXPECT_EQ(ServiceSDK::sid, "late-sid") << "the session is still kept";
    EXPECT_EQ(server.requestCount(), 0u) << "no login, no player load";
}

// The 300 ms reply holds the first login open in real time while a second session arrives. The new
// id replaces the stored one, but the request already sent keeps the first id, here the scripted
// platform's default.
TEST_F(ChannelLoginTest, ASessionWhileALoginIsPendingIsKeptButSendsNoSecondLogin) {
    server.setHandler("login", [](const RecordedRequest&) {
        Reply r = Reply::json(R"({"ret":"102"})");
        r.delay = std::chrono::milliseconds(300);
        return r;
    });
    open(DreskLoginLyaer::scene());
    runFor(1.0);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(PlayerLogic::create()->loginPending);
    // The callback comes from another thread, and the join makes sure it has been made before the
    // frame that should handle it.
    std::thread([] { platform::onChannelSessionId("second-sid"); }).join();
    frame();
    EXPECT_EQ(ServiceSDK::sid, "second-sid");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_EQ(param(logins()[0], "code"), "desktop-session");
}

TEST_F(ChannelLoginTest, LogoutRequestAnswersWithALogoutAndTheResultIsPosted) {
    std::vector<std::string> results;
    engine::NotificationCenter::getInstance()->addObserver(scene(), "SERVICE_LOGOUT", [&](engine::Ref* object) {
        auto* text = dynamic_cast<engine::String*>(object);
        // A payload of another type is recorded as "(none)", so it fails the comparison below
        // instead of going unnoticed.
        results.push_back(text ? text->getCString() : "(none)");
    });
    engine::Scene* before = director()->getRunningScene();
    channel.requestLogout(0.1);
    runFor(0.2);
    EXPECT_EQ(channel.received(), (std::vector<std::string>{"serviceLogout"}));
    EXPECT_EQ(director()->getRunningScene(), before);
    runFor(0.3);
    EXPECT_EQ(results, (std::vector<std::string>{"1"}));
    // The observer refers to the local vector, so it has to go before the test returns.
    engine::NotificationCenter::getInstance()->removeObserver(scene(), "SERVICE_LOGOUT");
}

TEST_F(ChannelLoginTest, VantiroWaitsForItsLoginButtonAndLogsInAgainAfterEachRegistrationResult) {
    Global::instance()->channelId = 5;
    channel.setSession({"v-sid", "v-uin", true});
    channel.queueAnswers("serviceRegister", {{Outcome::Failure, 0.1}});
    open(VantiroLoginLayer::scene());
    auto* layer = layerOn<VantiroLoginLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(statusOf(layer), "初始化...");
    runFor(0.5);
    EXPECT_EQ(statusOf(layer), "初始化成功，请登陆...");
    EXPECT_EQ(sent("serviceLogin"), 0u) << "nothing until the player presses login";

    // Cancelling the two platform logins that follow the registrations holds the session back, so
    // the game login checked at the end comes from the press on the login button.
    channel.queueAnswers("serviceLogin", {{Outcome::Cancel, 0}, {Outcome::Cancel, 0}});
    layer->onRegisterClicked(nullptr, engine::kControlEventTouchUpInside);
    runFor(0.2);
    EXPECT_EQ(statusOf(layer), "注册失败...");
    EXPECT_EQ(sent("serviceLogin"), 1u);
    layer->onRegisterClicked(nullptr, engine::kControlEventTouchUpInside);
    runFor(0.3);
    EXPECT_EQ(statusOf(layer), "注册成功..");
    EXPECT_EQ(sent("serviceLogin"), 2u);

    layer->onLoginClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(loginAnswered(1));
    EXPECT_EQ(param(logins()[0], "code"), "v-sid");
    EXPECT_EQ(param(logins()[0], "password"), "v-uin");
}

// The scene logs in without waiting for a device id, so its first request has an empty code and
// password. An id that arrives while this login is pending changes the status line but sends
// nothing; the same id, given again after the answer, sends the second login.
TEST_F(ChannelLoginTest, DeviceIdSceneLogsInAtOnceAndTakesADeviceIdOnlyWhenNoLoginIsPending) {
    server.script("login", kRefused);
    server.script("login", kRefused);
    open(UUIDLoginLayer::scene());
    auto* layer = layerOn<UUIDLoginLayer>();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(param(logins()[0], "code"), "");
    EXPECT_EQ(param(logins()[0], "password"), "");

    std::thread([] { platform::onDeviceId("dev-1"); }).join();
    frame();
    EXPECT_EQ(layer->getStatusLabel()->getString(), "登陆成功,开始加载..");
    ASSERT_TRUE(settle(1));
    EXPECT_EQ(logins().size(), 1u) << "the first login was still pending";

    std::thread([] { platform::onDeviceId("dev-1"); }).join();
    frame();
    ASSERT_TRUE(loginAnswered(2));
    EXPECT_EQ(param(logins()[1], "code"), "dev-1");
    EXPECT_EQ(param(logins()[1], "password"), "dev-1");
}
