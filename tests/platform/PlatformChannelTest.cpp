// The outward message channel: order, the text-given flag, the observer, senders on other threads, the bounded record.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/RecentRecord.h"
#include "platform/PlatformChannel.h"

using platform::PlatformMessage;

namespace {
// Sends messages through the outward channel and compares them with the recorded list and with
// what the observer was told. The record and the observer are shared by the process, so the record
// is cleared on both sides of a test. The observer is removed afterwards because it captures the
// test's locals.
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
    // The last field tells whether a text argument was passed, so the first two messages differ
    // although their texts compare equal.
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
        // The nested send calls this observer again, with "micStop". That name does not match, so
        // the recursion ends after one level.
        if (m.name == "micRecord") sendPlatformMessage("micStop");
    });
    sendPlatformMessage("micRecord", "speech");
    EXPECT_EQ(seen, (std::vector<std::string>{"micRecord=speech", "micStop="}));
    platform::setMessageObserver(nullptr);
    sendPlatformMessage("vibrate", "100");
    EXPECT_EQ(seen.size(), 2u);
    // micRecord, micStop and vibrate: recording goes on without an observer.
    EXPECT_EQ(platform::sentMessages().size(), 3u);
}

TEST_F(PlatformChannelTest, SendersOnSeveralThreadsLoseNothing) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // The text carries the sender in the thousands and the sequence number below: 2057 is
            // message 57 of thread 2.
            for (int i = 0; i < 100; ++i) sendPlatformMessage("mapTouches", std::to_string(t * 1000 + i));
        });
    for (auto& th : threads) th.join();
    auto sent = platform::sentMessages();
    // The four senders' 100 messages must fit in the bounded record, or the oldest would be
    // dropped and the count below would fail.
    static_assert(400 <= engine::kRecentRecordLimit);
    ASSERT_EQ(sent.size(), 400u);
    // Each sender's own messages keep their order.
    std::vector<int> last(4, -1);
    for (const auto& m : sent) {
        int v = std::stoi(m.text);
        // Starting from -1 lets sequence number 0 pass. Messages of different senders may
        // interleave freely, so the comparison is made per sender.
        EXPECT_GT(v % 1000, last[v / 1000]);
        last[v / 1000] = v % 1000;
    }
}

TEST_F(PlatformChannelTest, ALongRunKeepsOnlyTheNewestMessagesRecordedAndTellsTheObserverOfAll) {
    int observed = 0;
    platform::setMessageObserver([&](const PlatformMessage&) { ++observed; });
    const int total = static_cast<int>(engine::kRecentRecordLimit) * 3;
    for (int i = 0; i < total; ++i) sendPlatformMessage("mapTouches", std::to_string(i));
    EXPECT_EQ(observed, total);
    auto sent = platform::sentMessages();
    ASSERT_EQ(sent.size(), engine::kRecentRecordLimit);
    // With a limit of L, messages 0 to 3L - 1 are sent and the last L stay, so the oldest one kept
    // is 2L.
    EXPECT_EQ(sent.front().text, std::to_string(total - static_cast<int>(engine::kRecentRecordLimit)));
    EXPECT_EQ(sent.back().text, std::to_string(total - 1));
}
