// Layers and input: touch registration follows enter and exit; back key and accelerometer reach delegates.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "support/InputTest.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes its callbacks as "name.event" into a log shared between layers, so a test can compare
// both what arrived and in which order.
struct Probe : Layer {
    // Borrowed from the fixture. The callbacks use it unchecked, so it must be set before any
    // input arrives, which make() does.
    Log* log = nullptr;
    std::string name;
    // The answer given to a touch's begin; with false the layer gets no end for that touch.
    bool claim = true;
    // The result is autoreleased: a parent or a RefPtr has to hold it if it is to outlive the
    // pool's next clearing.
    static Probe* make(Log* log, const std::string& name) {
        auto* p = createAutoreleased<Probe>();
        p->log = log;
        p->name = name;
        return p;
    }
    bool ccTouchBegan(Touch*, Event*) override {
        log->push_back(name + ".began");
        return claim;
    }
    void ccTouchEnded(Touch*, Event*) override { log->push_back(name + ".ended"); }
    // The all-at-once counterpart of ccTouchBegan. The end is not logged in that mode, so a tap
    // leaves one entry.
    void ccTouchesBegan(const TouchSet&, Event*) override { log->push_back(name + ".touchesBegan"); }
    void keyBackClicked() override { log->push_back(name + ".back"); }
    void keyMenuClicked() override { log->push_back(name + ".menu"); }
    // Logs whole tenths to keep the text exact: 0.5, -1.0, 2.0 becomes "5 -10 20".
    void didAccelerate(const Acceleration& a) override {
        log->push_back(name + ".accel " + std::to_string(static_cast<int>(a.x * 10)) + " " +
                       std::to_string(static_cast<int>(a.y * 10)) + " " + std::to_string(static_cast<int>(a.z * 10)));
        stamp = a.timestamp;
    }
    // Negative until a first reading arrives.
    double stamp = -1;
};

}  // namespace

class LayerInputTest : public InputTest {
protected:
    // Shared by the probes of one test; it starts empty because each test gets a fresh fixture.
    Log log;
};

TEST_F(LayerInputTest, TouchRegistrationFollowsEnterAndExit) {
    Probe* p = Probe::make(&log, "p");
    p->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher()->isRegistered(p));  // not in a running scene yet
    scene()->addChild(p);
    EXPECT_TRUE(dispatcher()->isRegistered(p));
    InputDriver::tap(10, 10);
    EXPECT_EQ(log, (Log{"p.touchesBegan"}));  // all-at-once by default

    log.clear();
    // Changing the mode of a registered layer takes effect at once, without leaving the scene.
    p->setTouchMode(TouchMode::OneByOne);
    InputDriver::tap(10, 10);
    EXPECT_EQ(log, (Log{"p.began", "p.ended"}));

    // Removal drops the parent's reference, so this one keeps the layer alive for the checks and
    // for being added again.
    RefPtr<Probe> keep(p);
    p->removeFromParent();
    EXPECT_FALSE(dispatcher()->isRegistered(p));
    log.clear();
    InputDriver::tap(10, 10);
    EXPECT_TRUE(log.empty());
    scene()->addChild(p);
    EXPECT_TRUE(dispatcher()->isRegistered(p));
    // Disabling unregisters a layer that is still in the scene.
    p->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher()->isRegistered(p));
}

TEST_F(LayerInputTest, ChildrenComeBeforeTheirParentAtEqualPriorityAndPriorityChangesReregister) {
    Probe* parent = Probe::make(&log, "parent");
    Probe* child = Probe::make(&log, "child");
    // Neither layer claims or swallows the touch, so it passes on to the other and the log shows
    // the full order.
    for (Probe* p : {parent, child}) {
        p->setTouchEnabled(true);
        p->setTouchMode(TouchMode::OneByOne);
        p->setTouchSwallow(false);
        p->claim = false;
    }
    parent->addChild(child);
    scene()->addChild(parent);
    InputDriver::tap(10, 10);
    EXPECT_EQ(log, (Log{"child.began", "parent.began"}));

    log.clear();
    parent->setTouchPriority(kMenuHandlerPriority);
    EXPECT_EQ(dispatcher()->getPriority(parent), kMenuHandlerPriority);
    InputDriver::tap(10, 10);
    // The changed priority puts the parent first, overriding the rule that children precede
    // parents.
    EXPECT_EQ(log, (Log{"parent.began", "child.began"}));
}

// Overrides the end but not the begin: a layer's default answer to a one-by-one begin is false, so
// no end follows.
TEST_F(LayerInputTest, DefaultTargetedLayerClaimsNothing) {
    struct Plain : Layer {
        bool ended = false;
        void ccTouchEnded(Touch*, Event*) override { ended = true; }
    };
    auto* plain = createAutoreleased<Plain>();
    plain->setTouchMode(TouchMode::OneByOne);
    plain->setTouchEnabled(true);
    scene()->addChild(plain);
    InputDriver::tap(10, 10);
    EXPECT_FALSE(plain->ended);
}

TEST_F(LayerInputTest, BackKeyAndReadingsReachEnabledLayersInTheRunningScene) {
    Probe* a = Probe::make(&log, "a");
    Probe* b = Probe::make(&log, "b");
    a->setKeypadEnabled(true);
    a->setAccelerometerEnabled(true);
    b->setKeypadEnabled(true);
    scene()->addChild(a);
    scene()->addChild(b);
    // Moves the director's clock on, so the timestamp check below has a time to match.
    step(0.5f);
    InputDriver::backKey();
    InputDriver::menuKey();
    InputDriver::accelerate(0.5, -1.0, 2.0);
    // Layers are called in the order they were added. The second has no accelerometer enabled and
    // so gets no reading.
    EXPECT_EQ(log, (Log{"a.back", "b.back", "a.menu", "b.menu", "a.accel 5 -10 20"}));
    EXPECT_NEAR(a->stamp, director()->getTotalTime(), 1e-9);

    log.clear();
    // Two ways to fall silent: one layer leaves the running scene, the other stays but turns its
    // keypad off.
    a->removeFromParent();
    b->setKeypadEnabled(false);
    InputDriver::backKey();
    InputDriver::accelerate(0, 0, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(LayerInputTest, KeypadDelegateRemovedDuringDispatchHearsNothingMore) {
    // Removes another delegate from inside its own callback, while the dispatcher is still going
    // through its delegates.
    struct Closer : KeypadDelegate {
        Log* log;
        KeypadDelegate* other = nullptr;
        explicit Closer(Log* l) : log(l) {}
        void keyBackClicked() override {
            log->push_back("closer");
            director()->getKeypadDispatcher()->removeDelegate(other);
        }
    } closer(&log);
    Probe* p = Probe::make(&log, "p");
    closer.other = p;
    director()->getKeypadDispatcher()->addDelegate(&closer);
    // Added second so that its turn comes after the removal; in the other order it would have been
    // called already.
    director()->getKeypadDispatcher()->addDelegate(p);
    InputDriver::backKey();
    EXPECT_EQ(log, (Log{"closer"}));
    // The closer lives on the stack, so it has to be unregistered before the test returns.
    director()->getKeypadDispatcher()->removeDelegate(&closer);
}

TEST_F(LayerInputTest, PriorityChangeDuringATouchKeepsItsClaim) {
    Probe* p = Probe::make(&log, "p");
    p->setTouchMode(TouchMode::OneByOne);
    p->setTouchEnabled(true);
    scene()->addChild(p);
    InputDriver::touchBegan(0, 10, 10);
    // The priority changes between the begin and the end of one touch. The layer must keep its
    // claim through the reordering, or the end would be lost.
    p->setTouchPriority(-2);
    InputDriver::touchEnded(0, 10, 10);
    EXPECT_EQ(log, (Log{"p.began", "p.ended"}));
}
