// Worker-to-main event pump: FIFO delivery on director time, dropping, size limits and many producers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "net/CPThreadMutex.h"
#include "net/MainThreadEventPump.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

// Drives the event pump from a test's own thread: events are pushed, step() advances director
// time, and the drain hands each one to the registered Recorder, which copies it into a Received
// entry for later checks. The pump is one shared instance, so the fixture empties it and
// unregisters the scene before each test. A Recorder must therefore exist before the step that
// drains, or the events are dropped. The last test stands apart and checks the scoped mutex lock
// by probing it from a second thread.
struct Received {
    int type;
    std::string data;
    int intValue;
    float floatValue;
};

// Stands in for the version-check scene; registers and unregisters itself as that scene does.
class Recorder : public MainThreadEventPump::Receiver {
public:
    Recorder() { MainThreadEventPump::get_instance()->set_check_version_scene(this); }
    // Passing this matters when two recorders overlap: the pump clears its registration only if it
    // still names this one, so an earlier recorder ending cannot unregister a later one.
    ~Recorder() override { MainThreadEventPump::get_instance()->clear_current_check_version_scene(this); }
    void ProcessEventObject(SimpleEventObject* event) override {
        // Copies by explicit size, so zero bytes inside the data survive and the entry stays valid
        // after the event is gone.
        got.push_back({event->get_type(),
                       std::string(reinterpret_cast<const char*>(event->get_data()),
                                   static_cast<std::size_t>(event->get_data_size())),
                       event->get_int_value(), event->get_float_value()});
        // Runs after the entry is stored, so an event whose hook throws still counts in got. The
        // test for emptiness is needed because calling an empty std::function throws.
        if (onEvent) onEvent(event);
    }
    std::vector<Received> got;
    std::function<void(SimpleEventObject*)> onEvent;
};

class MainThreadEventPumpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pump = MainThreadEventPump::get_instance();
        // Events an earlier test left behind go nowhere.
        pump->set_check_version_scene(nullptr);
        // Runs a drain directly, without waiting for director time. With no scene registered,
        // leftovers are discarded and the count starts at 0.
        pump->scheduleSelectorUpdate(0);
        ASSERT_EQ(pump->pendingCount(), 0);
    }
    void TearDown() override {
        pump->set_check_version_scene(nullptr);
        EngineTest::TearDown();
    }
    MainThreadEventPump* pump = nullptr;
};

}  // namespace

TEST_F(MainThreadEventPumpTest, DeliversInPushOrderWithinOneDrainEveryFortyMilliseconds) {
    Recorder scene;
    EXPECT_EQ(pump->PushEvent(6, "A-progress", 10, 1, 0.5f), 1);
    EXPECT_EQ(pump->PushEvent(6, "B", 1, 2, 1.5f), 1);
    EXPECT_EQ(pump->PushEvent(2, nullptr, 0, 1, 0), 1);
    // 0.03 s stays short of the 0.04 s interval; the 0.01 s step below completes it, and all three
    // events then arrive in one drain.
    step(0.03f);
    EXPECT_TRUE(scene.got.empty());  // the drain has not come round yet
    step(0.01f);
    ASSERT_EQ(scene.got.size(), 3u);
    EXPECT_EQ(scene.got[0].data, "A-progress");
    EXPECT_EQ(scene.got[0].floatValue, 0.5f);
    EXPECT_EQ(scene.got[1].data, "B");
    EXPECT_EQ(scene.got[1].intValue, 2);
    EXPECT_EQ(scene.got[2].type, 2);
    EXPECT_EQ(scene.got[2].data, "");
    EXPECT_EQ(scene.got[2].intValue, 1);
    EXPECT_EQ(pump->pendingCount(), 0);

    // The drain stays scheduled: the next event arrives one interval later.
    pump->PushEvent(7, nullptr, 0, 0, 0);
    step(0.04f);
    EXPECT_EQ(scene.got.size(), 4u);
}

TEST_F(MainThreadEventPumpTest, EventsWithoutARegisteredSceneAreDropped) {
    pump->PushEvent(1, "lost", 4, 0, 0);
    step(0.04f);
    EXPECT_EQ(pump->pendingCount(), 0);
    Recorder scene;
    // Further steps with a scene present show that the event was discarded, not kept for a later
    // registration.
    step(0.04f, 3);
    EXPECT_TRUE(scene.got.empty());

    // Unregistering another scene leaves the registration as it was.
    Recorder other;  // registers itself, replacing the first
    EXPECT_EQ(pump->get_check_version_scene(), &other);
    pump->clear_current_check_version_scene(&scene);
    EXPECT_EQ(pump->get_check_version_scene(), &other);
    pump->clear_current_check_version_scene(&other);
    EXPECT_EQ(pump->get_check_version_scene(), nullptr);
}

TEST_F(MainThreadEventPumpTest, DataUpToTheLimitIsCopiedWholeAndLargerIsRefused) {
    Recorder scene;
    testsupport::LogCapture log;
    std::string full(SIMPLE_EVENT_OBJECT_DATA_LENGTH, '\0');
    // The first byte is 0 and more zeros follow, so a copy that stopped at a terminator would lose
    // data. The multiplier varies neighbouring bytes, which exposes shifted ones.
    for (std::size_t i = 0; i < full.size(); ++i) full[i] = static_cast<char>(i * 7);
    std::string buffer = full;
    EXPECT_EQ(pump->PushEvent(6, buffer.data(), 512, 0, 0), 1);
    buffer.assign(buffer.size(), 'x');  // the pump holds its own copy

    std::string tooLong(4096, 'y');
    struct Refused {
        const void* data;
        int size;
    };
    // One byte over the limit, far over it, a negative size, and a null pointer with a non-zero
    // size. Each must return 0, log one error and leave the queue alone, so only the full-sized
    // event stays pending.
    const Refused refused[] = {{tooLong.data(), 513}, {tooLong.data(), 4096}, {tooLong.data(), -1}, {nullptr, 5}};
    for (const Refused& r : refused) EXPECT_EQ(pump->PushEvent(9, r.data, r.size, 0, 0), 0) << r.size;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 4);
    EXPECT_EQ(pump->pendingCount(), 1);

    step(0.04f);
    ASSERT_EQ(scene.got.size(), 1u);
    EXPECT_EQ(scene.got[0].data, full);
}

TEST_F(MainThreadEventPumpTest, HandlerMayPushAndAThrowingHandlerDoesNotStopTheDrain) {
    Recorder scene;
    testsupport::LogCapture log;
    scene.onEvent = [this](SimpleEventObject* event) {
        // Pushes while the drain is running. The new event joins the end of the queue and is
        // delivered in the same drain, giving the order 1, 2, 4, 3.
        if (event->get_type() == 1) pump->PushEvent(3, "from handler", 12, 0, 0);
        // Event 4 arriving afterwards proves that the exception was caught per event and did not
        // abandon the rest.
        if (event->get_type() == 2) throw std::runtime_error("handler failed");
    };
    pump->PushEvent(1, nullptr, 0, 0, 0);
    pump->PushEvent(2, nullptr, 0, 0, 0);
    pump->PushEvent(4, nullptr, 0, 0, 0);
    step(0.04f);
    ASSERT_EQ(scene.got.size(), 4u);
    EXPECT_EQ(scene.got[0].type, 1);
    EXPECT_EQ(scene.got[1].type, 2);
    EXPECT_EQ(scene.got[2].type, 4);
    EXPECT_EQ(scene.got[3].data, "from handler");
    EXPECT_TRUE(log.contains("SimpleAsyncEventPump::scheduleSelectorUpdate crashed"));
}

TEST_F(MainThreadEventPumpTest, EightProducersTenThousandEventsArriveWholeAndInOrderPerProducer) {
    constexpr int kProducers = 8;
    constexpr int kPerProducer = 1250;
    Recorder scene;
    // Holds the workers until all eight threads exist, so their pushes overlap instead of running
    // one thread after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([p, &go] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kPerProducer; ++i) {
                // Four bytes of sequence number, then twelve of a letter naming the producer:
                // producer 3 fills with 'd'. A mix of two events would show as a mismatch between
                // these and the type or int value.
                char data[16];
                std::memcpy(data, &i, sizeof i);
                std::memset(data + sizeof i, 'a' + p, sizeof data - sizeof i);
                // Workers reach the pump through get_instance, as the update threads do.
                MainThreadEventPump::get_instance()->PushEvent(p, data, sizeof data, i, static_cast<float>(p));
            }
        });
    }
    go = true;
    // Bounds the wait, so a lost event ends in a failed size check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (scene.got.size() < kProducers * kPerProducer && std::chrono::steady_clock::now() < deadline) {
        step(0.04f);
        std::this_thread::yield();
    }
    for (auto& t : producers) t.join();
    // Collects whatever was pushed after the loop's last drain, possible if the deadline ended it
    // early.
    step(0.04f);
    ASSERT_EQ(scene.got.size(), static_cast<std::size_t>(kProducers * kPerProducer));
    std::vector<int> next(kProducers, 0);
    for (const Received& r : scene.got) {
        ASSERT_GE(r.type, 0);
        ASSERT_LT(r.type, kProducers);
        // Events of different producers may interleave freely; only each producer's own numbers
        // must rise by one from 0. This catches loss, duplicates and reordering.
        ASSERT_EQ(r.intValue, next[static_cast<std::size_t>(r.type)]++) << "producer " << r.type;
        ASSERT_EQ(r.data.size(), 16u);
        int copied;
        std::memcpy(&copied, r.data.data(), sizeof copied);
        ASSERT_EQ(copied, r.intValue);
        ASSERT_EQ(r.data.back(), 'a' + r.type);
        ASSERT_EQ(r.floatValue, static_cast<float>(r.type));
    }
    for (int n : next) EXPECT_EQ(n, kPerProducer);
}

TEST(CPThreadMutex, ReleasesOnlyWhatItStillHolds) {
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    // Tries the mutex from another thread and undoes a successful lock, so probing leaves its
    // state unchanged. The join makes the result ready before it is read.
    auto busyElsewhere = [&mutex] {
        bool busy = false;
        std::thread([&] {
            busy = pthread_mutex_trylock(&mutex) != 0;
            if (!busy) pthread_mutex_unlock(&mutex);
        }).join();
        return busy;
    };
    {
        CPThreadMutex lock(&mutex, true);
        EXPECT_TRUE(busyElsewhere());
    }
    EXPECT_FALSE(busyElsewhere());
    {
        CPThreadMutex lock(&mutex, true);
        // After this early release the destructor must do nothing. The raw lock below makes a
        // second unlock visible, since the mutex would then be free after the scope.
        lock.Unlock();
        pthread_mutex_lock(&mutex);  // held by someone else now, not by the scoped lock
    }
    EXPECT_TRUE(busyElsewhere());  // the scoped lock's end did not release it
    pthread_mutex_unlock(&mutex);

    pthread_mutex_lock(&mutex);
    // Starts as true, so the check passes only if try_lock really reported failure.
    bool acquired = true;
    std::thread([&] {
        // Passing false leaves the mutex unlocked at construction, so try_lock decides. Its
        // failure also means that the destructor has nothing to release.
        CPThreadMutex lock(&mutex, false);
        acquired = lock.try_lock();
    }).join();
    EXPECT_FALSE(acquired);
    pthread_mutex_unlock(&mutex);
    pthread_mutex_destroy(&mutex);
}
