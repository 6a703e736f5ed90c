// The singleton helper and its reset list: the order instances go in, instances made again while
// others go, and engine objects whose ticks the scheduler holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> g_gone;

// A plain class whose ready step makes its observer, as the hub does.
class Hub : public Singleton<Hub> {
public:
    ~Hub() { g_gone.push_back("hub"); }
    void onInstanceReady();
};

class Observer : public engine::Ref, public Singleton<Observer> {
public:
    ~Observer() override {
        // Reaches the hub while it goes: the hub must still be there.
        g_gone.push_back(Hub::existing() ? "observer, hub live" : "observer, hub gone");
    }
};

void Hub::onInstanceReady() { Observer::instance(); }

// An engine object that ticks; its destructor reaches for a logic made before it.
class Ticker : public engine::Ref, public Singleton<Ticker> {
public:
    int ticks = 0;
    void tick(float) { ++ticks; }
    ~Ticker() override;
};

class Late : public engine::Ref, public Singleton<Late> {
public:
    ~Late() override { g_gone.push_back("late"); }
};

Ticker::~Ticker() {
    g_gone.push_back("ticker");
    Late::instance();  // made again while the list is being dropped
}

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        g_gone.clear();
    }
    void TearDown() override {
        Singletons::resetAll();
        EngineTest::TearDown();
    }
};

TEST_F(SingletonTest, ResetAllDropsNewestFirstSoTheHubOutlivesItsObservers) {
    Late::instance();
    Hub* hub = Hub::instance();
    EXPECT_EQ(Hub::instance(), hub);
    ASSERT_TRUE(Observer::exists());
    EXPECT_EQ(Singletons::liveCount(), 3u);

    Singletons::resetAll();
    EXPECT_EQ(g_gone, (std::vector<std::string>{"observer, hub live", "hub", "late"}));
    EXPECT_EQ(Singletons::liveCount(), 0u);
    EXPECT_FALSE(Hub::exists());
    EXPECT_FALSE(Observer::exists());
    EXPECT_FALSE(Late::exists());
}

TEST_F(SingletonTest, AnInstanceMadeAgainWhileTheOthersGoIsDroppedToo) {
    Ticker::instance();
    Late::instance();
    Singletons::resetAll();
    // The late logic goes first; the ticker, going next, makes it again, and it goes as well.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"late", "ticker", "late"}));
    EXPECT_EQ(Singletons::liveCount(), 0u);
    EXPECT_FALSE(Late::exists());
}

TEST_F(SingletonTest, OneDroppedAloneLeavesTheListAndComesBackNew) {
    Hub::instance();
    Late* first = Late::instance();
    EXPECT_EQ(Singletons::liveCount(), 3u);
    Late::destroyInstance();
    Late::destroyInstance();  // a second drop does nothing
    EXPECT_EQ(g_gone, std::vector<std::string>{"late"});
    EXPECT_EQ(Singletons::liveCount(), 2u);
    EXPECT_EQ(Late::existing(), nullptr);  // looking does not build it

    Late* second = Late::instance();
    EXPECT_NE(second, nullptr);
    (void)first;
    Singletons::resetAll();
    // The new one joined at the end of the list, so it went before the hub.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"late", "late", "observer, hub live", "hub"}));
}

TEST_F(SingletonTest, AnEngineObjectHasItsTicksStoppedAndIsFreedThoughTheSchedulerHeldIt) {
    Ticker* ticker = Ticker::instance();
    engine::Scheduler* scheduler = director()->getScheduler();
    scheduler->scheduleSelector(schedule_selector(Ticker::tick), ticker, 0.1f, false);
    step(0.1f, 3);
    EXPECT_EQ(ticker->ticks, 3);

    Ticker::destroyInstance();
    EXPECT_EQ(g_gone, std::vector<std::string>{"ticker"});  // freed now, not when the scheduler lets go
    step(0.1f, 3);                                          // a dangling tick would land in freed memory
    EXPECT_FALSE(Ticker::exists());
}

}  // namespace
