// Scene changes, the life cycle order, the frame order, the autorelease drain and the view's design resolution.
#include "engine/actions/ActionInstant.h"
#include "engine/core/DeliveryServices.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Follows scenes and frames by having them write their steps into one log, which the tests compare
// in order. A test hands a scene to the director and then steps it, because scene changes wait for
// the next step, and that step also drains the autorelease pool. The log is reached through a raw
// pointer that even the destructor uses, so it must be set before a scene can die and must outlive
// it.
struct Tracer : Scene {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEnter() override {
        Scene::onEnter();
        log->push_back(name + ".enter");
    }
    void onExit() override {
        log->push_back(name + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        log->push_back(name + ".cleanup");
        Scene::cleanup();
    }
    ~Tracer() override { log->push_back(name + ".deleted"); }
};

// The returned scene is owned only by the autorelease pool. Unless the director or the test
// retains it, it is deleted when the next step drains the pool.
Tracer* makeScene(std::vector<std::string>* log, const std::string& name) {
    auto* s = new Tracer();
    s->init();
    s->autorelease();
    s->log = log;
    s->name = name;
    return s;
}

}  // namespace

class DirectorTest : public EngineTest {
protected:
    std::vector<std::string> log;  // outlives the scenes torn down by TearDown
};

TEST_F(DirectorTest, ReplaceRunsExitThenEnterOnTheNextStep) {
    director()->runWithScene(makeScene(&log, "a"));
    // runWithScene() only queues the scene; it enters during the step below.
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    step(0.016f);
    director()->replaceScene(makeScene(&log, "b"));
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter"}));
    step(0.016f);
    // The old scene is kept alive until the new one has entered.
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.exit", "a.cleanup", "b.enter", "a.deleted"}));
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopReturnsToIt) {
    director()->runWithScene(makeScene(&log, "a"));
    step(0.016f);
    director()->pushScene(makeScene(&log, "b"));
    step(0.016f);
    director()->popScene();
    step(0.016f);
    // Unlike a replaced scene, "a" exits without cleanup when covered, since it stays on the stack
    // and enters again later. The popped "b" does get its cleanup, and it is deleted only after
    // "a" is back.
    EXPECT_EQ(
        log, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.exit", "b.cleanup", "a.enter", "b.deleted"}));
    // "a" is the last scene on the stack, so popping it ends the director at once, without a step.
    director()->popScene();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(DirectorTest, UnretainedNodeIsFreedAfterTheFrameRetainedOneSurvives) {
    Tracer* loose = makeScene(&log, "loose");
    Tracer* kept = makeScene(&log, "kept");
    kept->retain();
    step(0.016f);
    // Neither scene was ever run, so there are no enter or exit entries, only the deletion by the
    // pool.
    EXPECT_EQ(log, (std::vector<std::string>{"loose.deleted"}));
    (void)loose;
    // Drops the last reference, so the scene is deleted here and not at the end of a frame.
    kept->release();
    EXPECT_EQ(log.back(), "kept.deleted");
}

// A delivery service registered below the director, as the HTTP client registers itself.
std::vector<std::string>* g_frameTrace = nullptr;
// Services are registered as plain function pointers, which cannot capture the fixture, so the log
// is reached through a global. The null check keeps the hooks silent outside the test.
void traceDelivery() {
    if (g_frameTrace) g_frameTrace->push_back("delivery");
}
void traceShutdown() {
    if (g_frameTrace) g_frameTrace->push_back("shutdown");
}

TEST_F(DirectorTest, OneStepRunsUpdatesTimersActionsQueueThenDeliveries) {
    struct Ticker : Layer {
        std::vector<std::string>* trace = nullptr;
        void update(float) override { trace->push_back("update"); }
        void tick(float) { trace->push_back("timer"); }
    };
    g_frameTrace = &log;
    DeliveryServices::add(&traceDelivery, &traceShutdown);
    DeliveryServices::add(&traceDelivery, &traceShutdown);  // once only
    Scene* scene = Scene::create();
    auto* ticker = new Ticker();
    ticker->init();
    ticker->autorelease();
    ticker->trace = &log;
    scene->addChild(ticker);
    director()->runWithScene(scene);
    // Brings the scene on stage first, so that the frame measured below holds no scene change. The
    // clear() then drops whatever this frame traced.
    step(0);
    log.clear();

    ticker->scheduleUpdate();
    // With an interval of 0 the timer is due on the very next frame, so a single step shows it.
    ticker->schedule(schedule_selector(Ticker::tick), 0);
    ticker->runAction(CallFunc::create([this] { log.push_back("action"); }));
    director()->getScheduler()->performFunctionInMainThread([this] { log.push_back("queue"); });
    step(0.1f);
    // The single "delivery" also shows that the second registration was ignored.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "timer", "action", "queue", "delivery"}));

    log.clear();
    Director::reset();
    EXPECT_EQ(log, std::vector<std::string>{"shutdown"});
    // The log is destroyed with the fixture, so the global must not keep pointing at it.
    g_frameTrace = nullptr;
}

TEST_F(DirectorTest, StoppedAnimationFreezesTime) {
    director()->stopAnimation();
    // Five steps of one second add nothing while stopped; the two half-second steps after the
    // restart add up to exactly 1.
    step(1.0f, 5);
    EXPECT_EQ(director()->getTotalTime(), 0.0);
    director()->startAnimation();
    step(0.5f, 2);
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), 1.0);
}

TEST_F(DirectorTest, DesignResolutionPolicies) {
    GLView* view = GLView::shared();
    director()->setOpenGLView(view);
    view->setFrameSize(1280, 720);
    view->setDesignResolutionSize(1024, 576, ResolutionPolicy::NoBorder);
    EXPECT_EQ(director()->getWinSize(), Size(1024, 576));
    // Both axes give the same ratio, 1280 / 1024 = 720 / 576 = 1.25, so nothing is cropped.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.25f);
    view->setFrameSize(800, 480);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    // ExactFit scales each axis on its own: 800 / 480 across and 480 / 320 = 1.5 up, which
    // distorts the picture.
    EXPECT_FLOAT_EQ(view->getScaleX(), 800.0f / 480);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.5f);
    Point p = view->convertToDesign(Point(0, 0));
    // Frame coordinates start at the top and design coordinates at the bottom, so y 0 becomes the
    // full design height of 320.
    EXPECT_FLOAT_EQ(p.y, 320);
}
