// The scripted channel platform: its answers come from its own thread, at their scripted time, and run on
// the main thread through the native callbacks.
#include <gtest/gtest.h>

#include <thread>

#include "platform/ChannelPlatform.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "support/EngineTest.h"

using platform::Callback;
using platform::CallbackArgs;
using platform::ChannelAnswer;
using Outcome = platform::ChannelAnswer::Outcome;

namespace {

struct Heard {
    Callback kind;
    CallbackArgs args;
    // Read inside the handler, so it tells where the callback ran, not where the answer was made.
    std::thread::id thread;
};

struct ChannelPlatformTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        platform::clearCallbackHandlers();
        platform::clearSentMessages();
        // Each handler copies kind, as the loop variable is gone by the time an answer comes, and
        // holds this, which is why TearDown must clear the handlers while the fixture still
        // exists.
        for (Callback kind :
             {Callback::ChannelInitResult, Callback::ChannelLoginResult, Callback::ChannelRegisterResult,
              Callback::ChannelLogoutRequest, Callback::ChannelLogoutResult, Callback::ChannelSessionId,
              Callback::ChannelSessionAndUserId})
            platform::setCallbackHandler(kind, [this, kind](const CallbackArgs& a) {
                heard.push_back({kind, a, std::this_thread::get_id()});
            });
        channel.listen();
    }
    void TearDown() override {
        platform::setMessageObserver(nullptr);
        platform::clearCallbackHandlers();
        EngineTest::TearDown();
    }
    // One frame of 0.1 s: the platform's clock, then the director, which runs the queued callbacks.
    void frame() {
        // The pump comes first so that an answer due now is queued in time for this frame's step;
        // the other way round it would be heard one frame later.
        now += 0.1;
        channel.pump(now);
        step(0.1f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    platform::ChannelPlatform channel;
    std::vector<Heard> heard;
    double now = 0;
};

}  // namespace

TEST_F(ChannelPlatformTest, EachMessageIsAnsweredByItsCallbackFromTheJavaThreadAndRunsOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Case {
        const char* message;
        Callback kind;
    } cases[] = {{"serviceInit", Callback::ChannelInitResult},
                 {"serviceLogin", Callback::ChannelLoginResult},
                 {"serviceRegister", Callback::ChannelRegisterResult},
                 {"serviceLogout", Callback::ChannelLogoutResult},
                 {"serviceSID", Callback::ChannelSessionId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        heard.clear();
        sendPlatformMessage(c.message);
        // The answer is due 0.2 s after the send: nothing in the first frame, one callback in the
        // second. The next case sends at that later time, so the delay must count from the send.
        frame();
        EXPECT_TRUE(heard.empty()) << "the default answer comes after 0.2 s";
        frame();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].kind, c.kind);
        EXPECT_EQ(heard[0].thread, mainThread);
        if (c.kind == Callback::ChannelSessionId) {
            EXPECT_EQ(heard[0].args.text, "desktop-session");
        } else {
            EXPECT_TRUE(heard[0].args.flag);
        }
    }
    // received is not cleared between the cases, so it holds all five messages in the order sent.
    const std::vector<std::string> asked = {"serviceInit", "serviceLogin", "serviceRegister", "serviceLogout",
                                            "serviceSID"};
    EXPECT_EQ(channel.received(), asked);
}

TEST_F(ChannelPlatformTest, QueuedAnswersGoFirstThenTheStandingOne) {
    channel.setAnswer("serviceLogin", {Outcome::Failure, 0.0});
    channel.queueAnswers("serviceLogin", {{Outcome::Success, 0.5}, {Outcome::Cancel, 0.0}});
    // The first send takes the success after 0.5 s, the second the cancel, and the third finds the
    // queue empty and gets the standing failure.
    for (int i = 0; i < 3; ++i) sendPlatformMessage("serviceLogin");
    frames(1);
    // The third (standing: failure at once) is due first; the cancelled one never answers.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].args.flag);
    // Five frames in all bring the clock to 0.5 s, when the success for the first send is due.
    frames(4);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1].args.flag);
    frames(10);
    EXPECT_EQ(heard.size(), 2u);
    // The cancelled answer does not stay behind as pending either.
    EXPECT_EQ(channel.pending(), 0u);
}

TEST_F(ChannelPlatformTest, TheSessionComesAloneOrWithTheUserIdAndAFailedOneNotAtAll) {
    channel.setSession({"sid-7", "uin-3", true});
    sendPlatformMessage("serviceSID");
    // The session changes before a frame has run, yet the first answer still carries sid-7: the
    // session is taken when the message arrives, not when the answer is given.
    channel.setSession({"sid-8", "", false});
    sendPlatformMessage("serviceSID");
    channel.queueAnswers("serviceSID", {{Outcome::Failure, 0.0}});
    sendPlatformMessage("serviceSID");
    frames(3);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, Callback::ChannelSessionAndUserId);
    EXPECT_EQ(heard[0].args.text, "sid-7");
    EXPECT_EQ(heard[0].args.userId, "uin-3");
    EXPECT_EQ(heard[1].kind, Callback::ChannelSessionId);
    EXPECT_EQ(heard[1].args.text, "sid-8");
}

TEST_F(ChannelPlatformTest, PaymentsAreRecordedWithoutAnswerAndOtherMessagesAreNotItsOwn) {
    sendPlatformMessage("dreskpay", "A1/30/p6");
    sendPlatformMessage("exitDreskSdk");
    sendPlatformMessage("vibrate");
    // onMessage returns false for a name the channel does not handle; vibrate is likewise absent
    // from received below.
    EXPECT_FALSE(channel.onMessage({"location", "", false}));
    frames(5);
    EXPECT_TRUE(heard.empty());
    ASSERT_EQ(channel.payments().size(), 1u);
    EXPECT_EQ(channel.payments()[0].text, "A1/30/p6");
    EXPECT_EQ(channel.received(), (std::vector<std::string>{"dreskpay", "exitDreskSdk"}));
}

// This callback comes without a message being sent, and is ChannelLogoutRequest, not the
// ChannelLogoutResult that answers serviceLogout. With frames of 0.1 s, 0.3 s is reached on the
// third.
TEST_F(ChannelPlatformTest, ThePlatformAsksForALogoutAtItsScriptedTime) {
    channel.requestLogout(0.3);
    frames(2);
    EXPECT_TRUE(heard.empty());
    frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, Callback::ChannelLogoutRequest);
}

TEST_F(ChannelPlatformTest, AnswersNotYetGivenAreDroppedWithThePlatform) {
    {
        // This second platform is handed its message directly and is destroyed with one answer
        // pending. The 0.5 s that follow are longer than the default delay of 0.2 s, so a
        // surviving answer would have been heard.
        platform::ChannelPlatform gone;
        gone.onMessage({"serviceInit", "", false});
        EXPECT_EQ(gone.pending(), 1u);
    }
    frames(5);
    EXPECT_TRUE(heard.empty());
}
