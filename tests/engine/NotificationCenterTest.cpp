// Notification centre: delivery order, filters, and observers changing during a post.
#include <string>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared record of which observers were called, and in what order. Watchers append their name to
// it from their handler, and the function observers append a word or letter of their own. The
// fixture empties it before each test, and some tests empty it again between posts. Comparing the
// whole list checks order, missing calls and double calls at once.
std::vector<std::string> g_log;

// An observer with a hook: the name is logged and the object stored before onPost runs, so a hook
// that changes the registrations cannot hide the call that triggered it.
struct Watcher : Ref {
    std::string name;
    std::function<void(Watcher*)> onPost;
    explicit Watcher(std::string n) : name(std::move(n)) {}
    void handle(Ref* object) {
        g_log.push_back(name);
        lastObject = object;
        if (onPost) onPost(this);
    }
    Ref* lastObject = nullptr;
};

}  // namespace

class NotificationCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }
    void observe(Watcher& w, const std::string& name, Ref* filter = nullptr) {
        center()->addObserver(&w, callfuncO_selector(Watcher::handle), name, filter);
    }
    // Held by value in the fixture, so they are still alive when a test removes them from the
    // centre.
    Watcher a{"a"}, b{"b"}, c{"c"};
};

TEST_F(NotificationCenterTest, PostsReachObserversOfTheNameInRegistrationOrder) {
    observe(b, "EXIT_GAME");
    observe(a, "EXIT_GAME");
    observe(c, "OTHER");
    observe(b, "EXIT_GAME");  // the same target and name again is ignored
    // A function counts as a duplicate too: b is already registered for this name, so "function"
    // is missing from the log below.
    center()->addObserver(&b, "EXIT_GAME", [](Ref*) { g_log.push_back("function"); });
    center()->postNotification("EXIT_GAME");
    EXPECT_EQ(g_log, (std::vector<std::string>{"b", "a"}));

    // Without a target there is nothing to match against b's entry, so this time the function is
    // registered.
    center()->addObserver(nullptr, "EXIT_GAME", [](Ref*) { g_log.push_back("function"); });
    center()->removeObserver(&a, "EXIT_GAME");
    g_log.clear();
    center()->postNotification("EXIT_GAME");
    EXPECT_EQ(g_log, (std::vector<std::string>{"b", "function"}));

    observe(b, "OTHER");
    // Returns how many registrations went: b's EXIT_GAME and OTHER, hence 2, then 0 once none are
    // left. The entry of c under OTHER is untouched.
    EXPECT_EQ(center()->removeAllObservers(&b), 2);
    EXPECT_EQ(center()->removeAllObservers(&b), 0);
    EXPECT_TRUE(center()->observerExisted(&c, "OTHER"));
    EXPECT_FALSE(center()->observerExisted(&b, "EXIT_GAME"));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostGetsNothingMore) {
    // a removes itself, then b removes c, which has not been called yet.
    a.onPost = [](Watcher* self) { NotificationCenter::getInstance()->removeObserver(self, "N"); };
    b.onPost = [this](Watcher*) { center()->removeObserver(&c, "N"); };
    observe(a, "N");
    observe(b, "N");
    observe(c, "N");
    // The first post calls a and b and skips c; the second finds b alone, which gives a, b, b.
    center()->postNotification("N");
    center()->postNotification("N");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b", "b"}));
}

// A function observer removing itself is not destroyed while it runs.
TEST_F(NotificationCenterTest, FunctionObserverMayRemoveItselfWhileRunning) {
    // A string of 100 characters is too long to be stored inside the string object, so reading it
    // after an early destruction of the function would touch freed memory.
    std::string captured(100, 'x');  // on the heap, freed with the function
    Ref* self = &a;
    center()->addObserver(self, "N", [captured, self](Ref*) {
        NotificationCenter::getInstance()->removeObserver(self, "N");
        // Runs after the removal on purpose: the capture must still be readable here.
        g_log.push_back(captured.substr(0, 1));
    });
    center()->postNotification("N");
    center()->postNotification("N");
    EXPECT_EQ(g_log, (std::vector<std::string>{"x"}));
    EXPECT_EQ(center()->observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNext) {
    a.onPost = [this](Watcher*) {
        observe(b, "N");
        // Removing and adding back during the post does not get a second call either.
        center()->removeObserver(&c, "N");
        // Adding c again makes a new registration, which has to wait like b's. The first post
        // therefore logs a alone, and the next one a, b, c, since b was added before c.
        observe(c, "N");
    };
    observe(a, "N");
    observe(c, "N");
    center()->postNotification("N");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a"}));
    g_log.clear();
    a.onPost = nullptr;
    center()->postNotification("N");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NotificationCenterTest, ObjectFilterLetsOnlyThatObjectThrough) {
    // The RefPtrs keep both numbers alive for the comparisons by pointer after the posts.
    RefPtr<Integer> one(Integer::create(1)), two(Integer::create(2));
    observe(a, "select", one.get());
    observe(b, "select");
    center()->postNotification("select", one.get());
    center()->postNotification("select", two.get());
    center()->postNotification("select");
    // The first post reaches a and b; the second, with another object, and the third, with none,
    // reach b only. The third also leaves b.lastObject null.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b", "b", "b"}));
    EXPECT_EQ(a.lastObject, one.get());
    EXPECT_EQ(b.lastObject, nullptr);
}

// The posted object outlives an observer that drops the last other reference to it.
TEST_F(NotificationCenterTest, PostedObjectLivesThroughThePost) {
    auto* payload = Integer::create(7);
    payload->retain();
    // Clearing the pool drops its reference and leaves just the one retained above, which a's
    // handler then releases in mid-post. The centre must hold its own reference until b has read
    // the value, and the payload must not be used after the post.
    AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(payload->retainCount(), 1u);
    int seen = 0;
    center()->addObserver(&a, "N", [](Ref* o) { o->release(); });
    center()->addObserver(&b, "N", [&](Ref* o) { seen = static_cast<Integer*>(o)->getValue(); });
    center()->postNotification("N", payload);
    EXPECT_EQ(seen, 7);
}
