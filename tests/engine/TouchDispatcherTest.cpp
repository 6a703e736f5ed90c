// Touch dispatch: order, swallowing, claims, changes during dispatch, cancel and steal, coordinates.
#include <functional>
#include <string>
#include <vector>

#include "support/InputTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A targeted handler that writes "name.phase" for each call and claims when told to.
struct Targeted : TargetedTouchDelegate {
    Targeted(Log* l, std::string n, bool c = true) : log(l), name(std::move(n)), claim(c) {}
    // Handlers in a test share one log, so the order of calls between handlers can be compared and
    // not just the calls to one of them.
    Log* log;
    std::string name;
    bool claim;
    // Optional hooks that run inside the dispatch, after the call is logged; tests use them to
    // change registrations or steal a touch in the middle of an event.
    std::function<void(Touch*)> onBegan, onMoved;
    bool ccTouchBegan(Touch* t, Event*) override {
        log->push_back(name + ".began");
        if (onBegan) onBegan(t);
        // Read after the hook has run, so onBegan can decide the answer for the touch at hand.
        return claim;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        log->push_back(name + ".moved");
        if (onMoved) onMoved(t);
    }
    void ccTouchEnded(Touch*, Event*) override { log->push_back(name + ".ended"); }
    void ccTouchCancelled(Touch*, Event*) override { log->push_back(name + ".cancelled"); }
};

struct Standard : StandardTouchDelegate {
    Standard(Log* l, std::string n) : log(l), name(std::move(n)) {}
    Log* log;
    std::string name;
    // The number of touches in the set of each call, in the same order as this handler's log
    // entries.
    std::vector<std::size_t> sizes;
    // Shared by the four phases, so one log entry goes with one size.
    void note(const char* phase, const TouchSet& s) {
        log->push_back(name + "." + phase);
        sizes.push_back(s.size());
    }
    void ccTouchesBegan(const TouchSet& s, Event*) override { note("began", s); }
    void ccTouchesMoved(const TouchSet& s, Event*) override { note("moved", s); }
    void ccTouchesEnded(const TouchSet& s, Event*) override { note("ended", s); }
    void ccTouchesCancelled(const TouchSet& s, Event*) override { note("cancelled", s); }
};

}  // namespace

class TouchDispatcherTest : public InputTest {
protected:
    Log log;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstAndLaterRegistrationFirstAtEqualPriority) {
    // None of them claims, so the swallow flags have no effect and all four are asked.
    Targeted a(&log, "a", false), b(&log, "b", false), c(&log, "c", false), d(&log, "d", false);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->addTargetedDelegate(&b, 0, true);
    dispatcher()->addTargetedDelegate(&c, kMenuHandlerPriority, true);
    dispatcher()->addTargetedDelegate(&d, kTouchPriorityTopmost, true);
    InputDriver::touchBegan(1, 10, 10);
    EXPECT_EQ(log, (Log{"d.began", "c.began", "b.began", "a.began"}));

    // Registering again counts as the latest registration, at the new priority.
    log.clear();
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->addTargetedDelegate(&d, 2, true);
    // A new id, because touch 1 is still down.
    InputDriver::touchBegan(2, 10, 10);
    // The second registration moved a ahead of b at priority 0, and d fell from first to last with
    // priority 2.
    EXPECT_EQ(log, (Log{"c.began", "a.began", "b.began", "d.began"}));
}

TEST_F(TouchDispatcherTest, SwallowingClaimerHidesTheTouchFromLowerHandlers) {
    Targeted high(&log, "high"), low(&log, "low");
    Standard all(&log, "all");
    dispatcher()->addTargetedDelegate(&high, -1, true);
    dispatcher()->addTargetedDelegate(&low, 0, false);
    dispatcher()->addStandardDelegate(&all, 0);
    InputDriver::drag(Point(10, 10), Point(20, 10), 1);
    // A swallowed touch stays hidden in all its phases, from began to ended, for the lower
    // targeted handler and the standard one alike.
    EXPECT_EQ(log, (Log{"high.began", "high.moved", "high.ended"}));

    // Not swallowing: the next handlers and the standard ones see it too; a refusal swallows nothing.
    log.clear();
    // Registering again replaces the swallow flag; there is no need to remove the handler first.
    dispatcher()->addTargetedDelegate(&high, -1, false);
    low.claim = false;
    InputDriver::drag(Point(10, 10), Point(20, 10), 1);
    // Having refused at began, low hears no more of this touch. In each phase the targeted
    // handlers come before the standard one.
    EXPECT_EQ(log, (Log{"high.began", "low.began", "all.began", "high.moved", "all.moved", "high.ended", "all.ended"}));
}

TEST_F(TouchDispatcherTest, StandardHandlersGetTheUnswallowedTouchesOfAnEventAsOneSet) {
    Targeted grab(&log, "grab", false);
    Standard all(&log, "all");
    // Claims touch 2 alone. As the handler swallows, the standard handler is left with touches 1
    // and 3.
    grab.onBegan = [&](Touch* t) { grab.claim = t->getID() == 2; };
    dispatcher()->addTargetedDelegate(&grab, 0, true);
    dispatcher()->addStandardDelegate(&all, 0);
    InputDriver::touchesBegan({{1, 10, 10}, {2, 50, 50}, {3, 90, 90}});
    InputDriver::touchesMoved({{1, 11, 10}, {2, 51, 50}, {3, 91, 90}});
    InputDriver::touchesEnded({{1, 11, 10}, {3, 91, 90}});
    // Three touches begin and move, but the sets hold two each time; the end brings touches 1 and
    // 3 together.
    EXPECT_EQ(all.sizes, (std::vector<std::size_t>{2, 2, 2}));
    EXPECT_EQ(dispatcher()->touchesInFlight(), 1u);  // touch 2 is still down
}

TEST_F(TouchDispatcherTest, HandlerRemovedWhileATouchIsInFlightGetsNothingMore) {
    Targeted first(&log, "first", true), second(&log, "second", true), late(&log, "late", true);
    // Registered before first at the same priority, so second comes later in the order and is
    // still waiting for the move when it is removed.
    dispatcher()->addTargetedDelegate(&second, 0, false);
    dispatcher()->addTargetedDelegate(&first, 0, false);
    // During the move, the first handler removes the second and registers a new one.
    first.onMoved = [&](Touch*) {
        dispatcher()->removeDelegate(&second);
        // Priority -5 places late ahead of the handler now running, in the middle of the dispatch.
        dispatcher()->addTargetedDelegate(&late, -5, false);
    };
    InputDriver::touchBegan(1, 10, 10);
    InputDriver::touchMoved(1, 12, 10);
    // Cleared so that the next move does not repeat the removal and the registration.
    first.onMoved = nullptr;
    InputDriver::touchMoved(1, 14, 10);
    InputDriver::touchEnded(1, 14, 10);
    // The new handler never claimed this touch, so it only hears the next one.
    EXPECT_EQ(log, (Log{"first.began", "second.began", "first.moved", "first.moved", "first.ended"}));
    log.clear();
    InputDriver::tap(5, 5);
    EXPECT_EQ(log, (Log{"late.began", "first.began", "late.ended", "first.ended"}));
}

TEST_F(TouchDispatcherTest, HandlerRemovingItselfInBeganDoesNotClaim) {
    Targeted self(&log, "self", true), below(&log, "below", true);
    dispatcher()->addTargetedDelegate(&below, 1, true);
    dispatcher()->addTargetedDelegate(&self, 0, true);
    // The handler still returns true after this, but its registration is gone. The claim does not
    // count and the touch goes on to below, although self was registered as swallowing.
    self.onBegan = [&](Touch*) { dispatcher()->removeDelegate(&self); };
    InputDriver::tap(10, 10);
    EXPECT_EQ(log, (Log{"self.began", "below.began", "below.ended"}));
}

TEST_F(TouchDispatcherTest, StealCancelsEveryoneElseAndTheThiefGetsTheRest) {
    Targeted cell(&log, "cell", true), pager(&log, "pager", true);
    Standard all(&log, "all");
    dispatcher()->addTargetedDelegate(&cell, 1, false);
    dispatcher()->addTargetedDelegate(&pager, 0, false);
    dispatcher()->addStandardDelegate(&all, 0);
    // Steals from inside the move. The pager has the lower priority number, so it is called before
    // the cell.
    pager.onMoved = [&](Touch* t) { EXPECT_TRUE(dispatcher()->stealTouch(t, &pager)); };
    InputDriver::touchBegan(1, 10, 10);
    InputDriver::touchMoved(1, 50, 10);
    // One steal is enough; the later moves go to the pager alone.
    pager.onMoved = nullptr;
    InputDriver::touchMoved(1, 80, 10);
    InputDriver::touchEnded(1, 80, 10);
    // There is no "cell.moved": the cell and the standard handler get a cancel in place of the
    // move during which the touch was stolen.
    EXPECT_EQ(log, (Log{"pager.began", "cell.began", "all.began", "pager.moved", "cell.cancelled", "all.cancelled",
                        "pager.moved", "pager.ended"}));
    EXPECT_EQ(dispatcher()->touchesInFlight(), 0u);

    // A handler that refused the touch at began may still steal it.
    log.clear();
    pager.claim = false;
    InputDriver::touchBegan(2, 10, 10);
    EXPECT_TRUE(dispatcher()->stealTouch(dispatcher()->findTouch(2), &pager));
    // The thief gets the end of the touch although it did not claim it at began.
    InputDriver::touchEnded(2, 10, 10);
    EXPECT_EQ(log, (Log{"pager.began", "cell.began", "all.began", "cell.cancelled", "all.cancelled", "pager.ended"}));
    Targeted stranger(&log, "stranger");
    // Without a touch there is nothing to steal, and the answer is false.
    EXPECT_FALSE(dispatcher()->stealTouch(nullptr, &pager));
    InputDriver::touchBegan(3, 10, 10);
    EXPECT_FALSE(dispatcher()->stealTouch(dispatcher()->findTouch(3), &stranger));  // not registered
}

TEST_F(TouchDispatcherTest, CancelledTouchIsOverForEveryone) {
    Targeted a(&log, "a", true);
    Standard all(&log, "all");
    dispatcher()->addTargetedDelegate(&a, 0, false);
    dispatcher()->addStandardDelegate(&all, 0);
    InputDriver::touchBegan(1, 10, 10);
    // Ends the touch from the program's side; the later move and end with the same id find no
    // touch and reach nobody.
    dispatcher()->cancelTouch(dispatcher()->findTouch(1));
    InputDriver::touchMoved(1, 20, 20);
    InputDriver::touchEnded(1, 20, 20);
    EXPECT_EQ(log, (Log{"a.began", "all.began", "a.cancelled", "all.cancelled"}));

    // A began for an id already down (a lost end from the platform) cancels the old touch first.
    log.clear();
    InputDriver::touchBegan(2, 10, 10);
    InputDriver::touchBegan(2, 30, 30);
    EXPECT_EQ(log, (Log{"a.began", "all.began", "a.cancelled", "all.cancelled", "a.began", "all.began"}));
    // Only the new touch counts; the old one was dropped when its id came again.
    EXPECT_EQ(dispatcher()->touchesInFlight(), 1u);
}

TEST_F(TouchDispatcherTest, SetPriorityReordersAndKeepsClaims) {
    Targeted a(&log, "a", true), b(&log, "b", true);
    dispatcher()->addTargetedDelegate(&a, 0, false);
    dispatcher()->addTargetedDelegate(&b, 1, false);
    InputDriver::touchBegan(1, 10, 10);
    // Changed while the touch is down. The claim belongs to the handler, not to its place in the
    // order, so a still gets the end, now after b.
    dispatcher()->setPriority(2, &a);
    EXPECT_EQ(dispatcher()->getPriority(&a), 2);
    InputDriver::touchEnded(1, 10, 10);
    EXPECT_EQ(log, (Log{"a.began", "b.began", "b.ended", "a.ended"}));
}

// The swallow flag reads back as registered, follows a registration that replaces it and is off once removed.
TEST_F(TouchDispatcherTest, SwallowFlagReadsBackPerRegistration) {
    Targeted a(&log, "a", true);
    // A handler that is not registered reads as not swallowing.
    EXPECT_FALSE(dispatcher()->swallows(&a));
    dispatcher()->addTargetedDelegate(&a, 1, true);
    EXPECT_TRUE(dispatcher()->swallows(&a));
    dispatcher()->addTargetedDelegate(&a, 1, false);
    EXPECT_FALSE(dispatcher()->swallows(&a));
    dispatcher()->addTargetedDelegate(&a, 1, true);
    dispatcher()->removeDelegate(&a);
    EXPECT_FALSE(dispatcher()->swallows(&a));
}

TEST_F(TouchDispatcherTest, TouchCarriesViewAndDesignLocations) {
    struct Probe : TargetedTouchDelegate {
        // Holds references to the touches, so they can still be read after they have ended.
        std::vector<RefPtr<Touch>> seen;
        bool ccTouchBegan(Touch* t, Event*) override {
            seen.emplace_back(t);
            return true;
        }
    } probe;
    dispatcher()->addTargetedDelegate(&probe, 0, true);
    // The 960 x 640 frame shows the 480 x 320 design at scale 2; the frame's y grows downwards.
    InputDriver::touchBeganInView(7, 100, 600);
    ASSERT_EQ(probe.seen.size(), 1u);
    Touch* t = probe.seen[0].get();
    EXPECT_EQ(t->getID(), 7);
    EXPECT_EQ(t->getLocation(), Point(50, 20));
    // Given in design units: the view point is x 60 * 2 = 120 and y 640 - 30 * 2 = 580.
    InputDriver::touchMoved(7, 60, 30);
    EXPECT_EQ(t->getLocationInView(), Point(120, 580));
    // The same touch object is updated by the move: the old place becomes the previous location,
    // while the start location stays where the touch began.
    EXPECT_EQ(t->getPreviousLocation(), Point(50, 20));
    EXPECT_EQ(t->getPreviousLocationInView(), Point(100, 600));
    EXPECT_EQ(t->getDelta(), Point(10, 10));
    EXPECT_EQ(t->getStartLocation(), Point(50, 20));
    InputDriver::touchEnded(7, 60, 30);
    EXPECT_FALSE(t->isActive());

    // Letterboxed: a 1000 x 640 frame centres the design with 20-pixel bars left and right.
    GLView::shared()->setFrameSize(1000, 640);
    GLView::shared()->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
    EXPECT_EQ(InputDriver::viewToDesign(Point(20, 640)), Point(0, 0));
    // The design's top right corner is at 20 + 480 * 2 = 980 and at the very top of the frame,
    // where the view's y is 0.
    EXPECT_EQ(InputDriver::designToView(Point(480, 320)), Point(980, 0));
}

TEST_F(TouchDispatcherTest, DroppedEventsWhileDispatchIsOffAndResetForgetsEverything) {
    Targeted a(&log, "a", true);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->setDispatchEvents(false);
    // The tap is dropped, not kept for later: turning dispatch on again does not deliver it.
    InputDriver::tap(10, 10);
    EXPECT_TRUE(log.empty());
    dispatcher()->setDispatchEvents(true);
    // Leaves a touch down, so that the reset has both a registration and a touch to forget.
    InputDriver::touchBegan(1, 10, 10);
    Director::reset();
    EXPECT_FALSE(dispatcher()->isRegistered(&a));
    EXPECT_EQ(dispatcher()->touchesInFlight(), 0u);
    EXPECT_TRUE(dispatcher()->isDispatchEvents());
}
