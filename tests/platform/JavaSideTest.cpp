// The desktop Java side: its voice recordings and its picture chooser, as the game's messages reach it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/JavaSide.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

class JavaSideTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        java.emplace(folder.path());
        java->listen();
        platform::setCallbackHandler(platform::Callback::PictureReplaced,
                                     [this](const platform::CallbackArgs& a) { answers.push_back(a.flag); });
    }
    void TearDown() override {
        java.reset();
        platform::clearCallbackHandlers();
        platform::clearSentMessages();
        EngineTest::TearDown();
    }
    // Java time moves to t; what it answered reaches the main thread with the next frame.
    void at(double t) {
        java->pump(t);
        step(0);
    }
    std::string file(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) : "(none)";
    }

    testsupport::TempFolder folder;
    std::optional<platform::JavaSide> java;
    std::vector<bool> answers;
};

}  // namespace

TEST_F(JavaSideTest, ARecordingLeavesAVoiceFileOfItsLengthUnderItsName) {
    sendPlatformMessage("micRecord", "speech");
    at(2.0);
    sendPlatformMessage("micStop");
    const std::string speech = file("speech.amr");
    ASSERT_GE(speech.size(), 6u);
    EXPECT_EQ(speech.substr(0, 6), "#!AMR\n");
    EXPECT_EQ(speech.size(), 6u + 100 * 32) << "2 s of 20 ms frames";

    // Another name, a moment only: one frame at least. A stop with nothing recording writes nothing.
    sendPlatformMessage("micRecord", "record");
    sendPlatformMessage("micStop");
    EXPECT_EQ(file("record.amr").size(), 6u + 32);
    std::filesystem::remove(folder / "speech.amr");
    sendPlatformMessage("micStop");
    EXPECT_EQ(file("speech.amr"), "(none)");
    // A name that is no plain file name records as "speech", never outside the folder.
    sendPlatformMessage("micRecord", "../escape");
    sendPlatformMessage("micStop");
    EXPECT_NE(file("speech.amr"), "(none)");
    EXPECT_FALSE(std::filesystem::exists(folder / "../escape.amr"));
}

TEST_F(JavaSideTest, ThePictureChooserCancelsUnlessASuccessIsQueuedAndWritesOnlyPlainNames) {
    sendPlatformMessage("replace_icon", "/head_10001_5.png");
    at(1);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(file("head_10001_5.png"), "(none)");

    using Outcome = platform::ChannelAnswer::Outcome;
    java->queuePictureAnswers({{Outcome::Success, 0.5}, {Outcome::Success, 0.5}, {Outcome::Failure, 0.5}});
    sendPlatformMessage("replace_icon", "/photo3.png");
    at(1.2);
    EXPECT_EQ(answers, (std::vector<bool>{false})) << "not before its delay";
    at(1.6);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(file("photo3.png").substr(0, 8), "\x89PNG\r\n\x1a\n");

    for (const char* bad : {"/../outside.png", "photo4.png", "/a/b.png", "/"}) sendPlatformMessage("replace_icon", bad);
    at(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, false, false, false}))
        << "a queued success on a bad name fails";
    EXPECT_FALSE(std::filesystem::exists(folder / "../outside.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "photo4.png"));
}
