// The outward message channel: order, the text-given flag, the observer, and senders on other threads.
#include <gtest/gtest.h>

#include <thread>

#include "platform/PlatformChannel.h"

using platform::PlatformMessage;

namespace {
struct PlatformChannelTest : testing::Test {
    void SetUp() override { platform::clearSentMessages(); }
    void TearDown() override {
        platform::setMessageObserver(nullptr);
        platform::clearSentMessages();
    }
};
}  // namespace

TEST_F(PlatformChannelTest, RecordsInOrderAndTellsEmptyTextFromNoText) {
    sendPlatformMessage("getSystemVersion");
    sendPlatformMessage("setPushAlias", "");
    sendPlatformMessage("dreskpay", "A1/30/p6");
    EXPECT_EQ(platform::sentMessages(), (std::vector<PlatformMessage>{
                                            {"getSystemVersion", "", false},
                                            {"setPushAlias", "", true},
                                            {"dreskpay", "A1/30/p6", true},
                                        }));
    platform::clearSentMessages();
    EXPECT_TRUE(platform::sentMessages().empty());
}

TEST_F(PlatformChannelTest, ObserverSeesEachMessageAfterItIsRecordedAndMaySendItself) {
    std::vector<std::string> seen;
    platform::setMessageObserver([&](const PlatformMessage& m) {
        seen.push_back(m.name + "=" + m.text);
        // Recorded before the observer runs, and no lock is held: sending from here must not deadlock.
        EXPECT_EQ(platform::sentMessages().back().name, m.name);
        if (m.name == "micRecord") sendPlatformMessage("micStop");
    });
    sendPlatformMessage("micRecord", "speech");
    EXPECT_EQ(seen, (std::vector<std::string>{"micRecord=speech", "micStop="}));
    platform::setMessageObserver(nullptr);
    sendPlatformMessage("vibrate", "100");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(platform::sentMessages().size(), 3u);
}

TEST_F(PlatformChannelTest, SendersOnSeveralThreadsLoseNothing) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) sendPlatformMessage("mapTouches", std::to_string(t * 1000 + i));
        });
    for (auto& th : threads) th.join();
    auto sent = platform::sentMessages();
    ASSERT_EQ(sent.size(), 800u);
    // Each sender's own messages keep their order.
    std::vector<int> last(4, -1);
    for (const auto& m : sent) {
        int v = std::stoi(m.text);
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}
