// Native callbacks: called on other threads, run on the main thread at the director's next step.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/NativeCallbacks.h"
#include "support/EngineTest.h"

using platform::Callback;
using platform::CallbackArgs;

namespace {

// Posts platform callbacks from a second thread, advances the director by a frame and checks what
// the handlers received, on which thread and in which order. Handlers, the callback observer and
// the log sink are shared by the whole process, so they have to be reset between tests. A test
// registers its handlers, calls the entries through fromOtherThread(), calls step(), and then
// reads the locals that the handlers filled.
struct NativeCallbacksTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base set-up, so handlers registered there or left by an earlier test are
        // gone and a test starts with none.
        platform::clearCallbackHandlers();
    }
    void TearDown() override {
        // Handlers, observer and sink capture the test's locals, which are gone by now; the reset may
        // still run queued callbacks, so they are dropped first.
        engine::setLogSink(nullptr);
        platform::setCallbackObserver(nullptr);
        platform::clearCallbackHandlers();
        EngineTest::TearDown();
    }
    // One frame of 1/60 s. This function hides the base's step(float), so the call has to be
    // qualified: a plain step(1.0f / 60.0f) would find this overload and not compile.
    static void step() { EngineTest::step(1.0f / 60.0f); }
    // Joins before returning, so the entry has finished and its callback is queued when the test
    // goes on to step(). The join also lets the callable capture the test's locals by reference.
    static void fromOtherThread(const std::function<void()>& call) { std::thread(call).join(); }
};

// One delivery as the handler saw it. The arguments are copied out of the handler's reference, so
// they can be checked after the handler has returned.
struct Received {
    Callback kind;
    CallbackArgs args;
    std::thread::id thread;
};

}  // namespace

TEST_F(NativeCallbacksTest, CallFromAnotherThreadRunsOnTheMainThreadAtTheNextStep) {
    std::vector<Received> got;
    platform::setCallbackHandler(Callback::PictureReplaced, [&](const CallbackArgs& a) {
        got.push_back({Callback::PictureReplaced, a, std::this_thread::get_id()});
    });

    fromOtherThread([] { platform::onPictureReplaced(true); });
    EXPECT_TRUE(got.empty()) << "the effect must wait for the main thread";

    step();
    // An assertion that ends the test, because the lines below index got[0].
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].args.flag);
    // The test body runs on the thread that calls step(), so equal ids show that the handler did
    // not run on the posting thread.
    EXPECT_EQ(got[0].thread, std::this_thread::get_id());

    step();
    EXPECT_EQ(got.size(), 1u) << "a callback runs once";
}

TEST_F(NativeCallbacksTest, EveryEntryDeliversItsKindAndArgumentsInCallOrder) {
    // Pairs an entry with the arguments it must deliver. Entries without arguments have an empty
    // check; for them the kind, the thread and the position in the order are still compared.
    struct Case {
        Callback kind;
        std::function<void()> call;
        std::function<void(const CallbackArgs&)> check;
    };
    const std::vector<Case> cases = {
        {Callback::SurfaceCreated, [] { platform::onSurfaceCreated(1280, 720); },
         [](const CallbackArgs& a) {
             EXPECT_EQ(a.width, 1280);
             EXPECT_EQ(a.height, 720);
         }},
        {Callback::SystemVersion, [] { platform::onSystemVersion(19); },
         [](const CallbackArgs& a) { EXPECT_EQ(a.number, 19); }},
        {Callback::MusicPlaybackFinished, [] { platform::onMusicPlaybackFinished(); }, [](const CallbackArgs&) {}},
        {Callback::LocationUpdate, [] { platform::onLocationUpdate(116.3, 39.9); },
         [](const CallbackArgs& a) {
             // Exact comparison works because the coordinates pass through as doubles. Narrowing
             // 116.3 to float on the way would change the value and fail here.
             EXPECT_EQ(a.longitude, 116.3);
             EXPECT_EQ(a.latitude, 39.9);
         }},
        {Callback::LocationServiceState, [] { platform::onLocationServiceState(2); },
         [](const CallbackArgs& a) { EXPECT_EQ(a.number, 2); }},
        {Callback::DeviceId, [] { platform::onDeviceId("dev-42"); },
         [](const CallbackArgs& a) { EXPECT_EQ(a.text, "dev-42"); }},
        {Callback::PictureReplaced, [] { platform::onPictureReplaced(false); },
         [](const CallbackArgs& a) { EXPECT_FALSE(a.flag); }},
        {Callback::ShareAuthorized, [] { platform::onShareAuthorized(true, 4); },
         [](const CallbackArgs& a) {
             EXPECT_TRUE(a.flag);
             EXPECT_EQ(a.number, 4);
         }},
        {Callback::ChannelInitResult, [] { platform::onChannelInitResult(true); },
         [](const CallbackArgs& a) { EXPECT_TRUE(a.flag); }},
        {Callback::ChannelLoginResult, [] { platform::onChannelLoginResult(false); },
         [](const CallbackArgs& a) { EXPECT_FALSE(a.flag); }},
        {Callback::ChannelRegisterResult, [] { platform::onChannelRegisterResult(true); },
         [](const CallbackArgs& a) { EXPECT_TRUE(a.flag); }},
        {Callback::ChannelLogoutRequest, [] { platform::onChannelLogoutRequest(); }, [](const CallbackArgs&) {}},
        {Callback::ChannelLogoutResult, [] { platform::onChannelLogoutResult(true); },
         [](const CallbackArgs& a) { EXPECT_TRUE(a.flag); }},
        {Callback::ChannelSessionId, [] { platform::onChannelSessionId("sid-1"); },
         [](const CallbackArgs& a) { EXPECT_EQ(a.text, "sid-1"); }},
        {Callback::ChannelSessionAndUserId, [] { platform::onChannelSessionAndUserId("sid-2", "uin-9"); },
         [](const CallbackArgs& a) {
             // The two strings differ, so swapping the session id and the user id would be
             // noticed.
             EXPECT_EQ(a.text, "sid-2");
             EXPECT_EQ(a.userId, "uin-9");
         }},
        {Callback::VersionUpdateFlag, [] { platform::onVersionUpdateFlag(true); },
         [](const CallbackArgs& a) { EXPECT_TRUE(a.flag); }},
        {Callback::VersionUpdateStarted, [] { platform::onVersionUpdateStarted(true); },
         [](const CallbackArgs& a) { EXPECT_TRUE(a.flag); }},
    };
    std::vector<Received> got;
    for (const auto& c : cases) {
        Callback kind = c.kind;
        // A handler is given the arguments but not the kind, so the kind is captured. It is
        // captured by value because the handler runs during step(), when this loop's local no
        // longer exists.
        platform::setCallbackHandler(kind, [&got, kind](const CallbackArgs& a) {
            got.push_back({kind, a, std::this_thread::get_id()});
        });
    }
    // One thread makes the calls one after another, which gives a definite call order to compare
    // with. A single step must then deliver the whole queue.
    fromOtherThread([&] {
        for (const auto& c : cases) c.call();
    });
    step();
    ASSERT_EQ(got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(platform::callbackName(cases[i].kind));
        EXPECT_EQ(got[i].kind, cases[i].kind);
        EXPECT_EQ(got[i].thread, std::this_thread::get_id());
        cases[i].check(got[i].args);
    }
}

TEST_F(NativeCallbacksTest, HandlerIsLookedUpWhenTheCallbackRunsAndAMissingOneIsReported) {
    std::vector<std::string> logged;
    // The text arrives as a view, so a string copy is stored for the checks after the step.
    engine::setLogSink([&](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
    std::vector<std::string> observed;
    // The observer is told of unhandled callbacks too, with handled set to false.
    platform::setCallbackObserver([&](Callback kind, const CallbackArgs&, bool handled) {
        observed.push_back(std::string(platform::callbackName(kind)) + (handled ? " handled" : " unhandled"));
    });

    // Registered after the Java side called but before the main thread ran it: still delivered.
    int versions = 0;
    fromOtherThread([] { platform::onSystemVersion(21); });
    platform::setCallbackHandler(Callback::SystemVersion, [&](const CallbackArgs& a) { versions = a.number; });
    // The argument is spelled with a hyphen so that it can be told from the words "has no handler"
    // in the log line.
    fromOtherThread([] { platform::onDeviceId("no-handler"); });
    step();
    EXPECT_EQ(versions, 21);
    EXPECT_EQ(observed, (std::vector<std::string>{"SystemVersion handled", "DeviceId unhandled"}));
    // Two callbacks ran but one line was logged: the handled one adds nothing to the log.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("DeviceId has no handler"), std::string::npos);
    EXPECT_EQ(logged[0].find("no-handler"), std::string::npos) << "arguments are not logged";

    // Removed with nullptr: the next call is unhandled, not delivered to the old handler.
    platform::setCallbackHandler(Callback::SystemVersion, nullptr);
    // Called directly on the main thread this time. Had the old handler survived, versions would
    // become 22.
    platform::onSystemVersion(22);
    step();
    EXPECT_EQ(versions, 21);
}

TEST_F(NativeCallbacksTest, AHandlerMayPostAnotherCallback) {
    std::vector<std::string> order;
    platform::setCallbackHandler(Callback::ChannelLogoutRequest, [&](const CallbackArgs&) {
        order.push_back("logout request");
        // Posts while the queue is being run, so delivery must cope with a new callback arriving
        // from inside a handler.
        platform::onChannelLogoutResult(true);
    });
    platform::setCallbackHandler(Callback::ChannelLogoutResult, [&](const CallbackArgs& a) {
        order.push_back(a.flag ? "logout ok" : "logout failed");
    });
    fromOtherThread([] { platform::onChannelLogoutRequest(); });
    // Runs until both handlers have been called instead of counting steps, so the test does not
    // fix whether the second callback arrives in the same step or a later one.
    ASSERT_TRUE(director()->runUntil([&] { return order.size() == 2; }, 3));
    EXPECT_EQ(order, (std::vector<std::string>{"logout request", "logout ok"}));
}
