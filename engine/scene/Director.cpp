// Director: scene stack, view, and the frame step.
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Scene.h"

namespace engine {

// Maps between design units and the device frame, and drives scenes frame by frame. Scene calls
// such as pushScene change the stack at once but only queue the scene to show; step() makes the
// switch at the start of the next frame. The stack, the queued scene and the running scene each
// hold their own reference, so a scene taken off the stack lives until it has exited.
GLView* GLView::shared() {
    static GLView view;
    return &view;
}

// For a 960 x 640 frame and a 480 x 360 design the scales are 2 and about 1.78. NoBorder uses 2
// for both, ShowAll 1.78 for both, and other policies keep the two apart.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_designSize = Size(width, height);
    m_policy = policy;
    // An empty design or frame size gives scale 1, which avoids dividing by zero here and in the
    // conversions.
    if (width <= 0 || height <= 0 || m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        m_scaleX = m_scaleY = 1;
        return;
    }
    m_scaleX = m_frameSize.width / width;
    m_scaleY = m_frameSize.height / height;
    if (policy == ResolutionPolicy::NoBorder) m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
    if (policy == ResolutionPolicy::ShowAll) m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
}

Size GLView::getVisibleSize() const {
    if (m_policy != ResolutionPolicy::NoBorder) return m_designSize;
    // With the 960 x 640 frame and 480 x 360 design above, this gives 480 x 320: 40 units of
    // height are cut off.
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
}

Point GLView::getVisibleOrigin() const {
    if (m_policy != ResolutionPolicy::NoBorder) return Point();
    Size v = getVisibleSize();
    // The cut is split evenly between both sides, so the same example gives an origin of (0, 20).
    return Point((m_designSize.width - v.width) / 2, (m_designSize.height - v.height) / 2);
}

Point GLView::convertToDesign(const Point& framePoint) const {
    // The design is centred on the frame; y grows upwards in design units.
    float viewW = m_designSize.width * m_scaleX, viewH = m_designSize.height * m_scaleY;
    // Negative when the design overflows the frame. In the NoBorder example offY is (640 - 720) /
    // 2 = -40, so the frame's top left corner maps to y = 360 - 40 / 2 = 340, the top of the
    // visible area.
    float offX = (m_frameSize.width - viewW) / 2, offY = (m_frameSize.height - viewH) / 2;
    return Point((framePoint.x - offX) / m_scaleX, m_designSize.height - (framePoint.y - offY) / m_scaleY);
}

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

// No action runner is made here, which is why reset() and step() test for one.
Director::Director() {
    m_scheduler = new Scheduler();
    m_touchDispatcher = new TouchDispatcher();
    m_keypadDispatcher = new KeypadDispatcher();
    m_accelerometer = new Accelerometer();
}

Director::~Director() = default;

// Returns the one director to its starting state instead of replacing it, so pointers to it stay
// valid.
void Director::reset() {
    Director* d = getInstance();
    DeliveryServices::shutdownAll();
    if (Scene* running = d->m_runningScene) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        d->m_runningScene = nullptr;
        running->release();
    }
    // All stacked scenes are cleaned up before the first loses its stack reference.
    for (Scene* s : d->m_sceneStack) s->cleanup();
    for (Scene* s : d->m_sceneStack) s->release();
    d->m_sceneStack.clear();
    if (d->m_nextScene) d->m_nextScene->release();
    d->m_nextScene = nullptr;
    // The scenes have exited and unregistered their layers; what is left registered outside them goes too.
    d->m_touchDispatcher->reset();
    d->m_keypadDispatcher->removeAllDelegates();
    d->m_accelerometer->removeAllDelegates();
    d->m_accelerometer->setAccelerometerInterval(1.0f / 60.0f);
    if (d->m_actionManager) d->m_actionManager->removeAllActions();
    d->m_scheduler->unscheduleAll();
    d->m_scheduler->discardMainThreadQueue();
    AutoreleasePool::getInstance()->clear();
    *GLView::shared() = GLView();
    d->m_view = nullptr;
    d->m_contentScale = 1.0f;
    d->m_retinaSupported = false;
    d->m_animationInterval = 1.0 / 60.0;
    d->m_animating = true;
    d->m_ended = false;
    d->m_totalTime = 0;
    d->m_totalFrames = 0;
    d->m_glOperations.clear();
    d->m_scheduler->setTimeScale(1.0f);
}

// Does nothing once a scene is running or stacked; use pushScene or replaceScene then.
void Director::runWithScene(Scene* scene) {
    if (!scene || m_runningScene || !m_sceneStack.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    m_sendCleanupToScene = true;
    // One reference for the stack slot, taken before the old one is released so that replacing a
    // scene with itself keeps it alive. The second retain below is for m_nextScene.
    scene->retain();
    m_sceneStack.back()->release();
    m_sceneStack.back() = scene;
    scene->retain();
    // A scene queued earlier in the same frame gives way; the last call wins.
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The scene being covered stays on the stack and may come back, so it must exit without
    // cleanup.
    m_sendCleanupToScene = false;
    scene->retain();
    m_sceneStack.push_back(scene);
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    Scene* top = m_sceneStack.back();
    m_sceneStack.pop_back();
    // Popping the last scene leaves nothing to show, so it ends the director instead of queueing a
    // scene.
    if (m_sceneStack.empty()) {
        top->release();
        end();
        return;
    }
    m_sendCleanupToScene = true;
    Scene* next = m_sceneStack.back();
    next->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = next;
    top->release();
}

void Director::setNextScene() {
    Scene* next = m_nextScene;
    // Cleared before the callbacks run, so a scene change requested from onExit or onEnter is kept
    // for the next step.
    m_nextScene = nullptr;
    // Holds the old scene until this function returns, past the release of the running reference.
    RefPtr<Scene> old(m_runningScene);
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_sendCleanupToScene) old->cleanup();
        old->release();  // the director's running reference
    }
    m_runningScene = next;  // takes over the reference held for the next scene
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// Prefers the design size, then the view's frame size, then the shared view's when no view is set.
Size Director::getWinSize() const {
    if (m_view && m_view->getDesignResolutionSize().width > 0) return m_view->getDesignResolutionSize();
    if (m_view) return m_view->getFrameSize();
    return GLView::shared()->getFrameSize();
}

Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScale; }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : getWinSize(); }

Point Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Point(); }

bool Director::enableRetinaDisplay(bool enabled) {
    // Without support the content scale stays as it was.
    if (!m_retinaSupported) return false;
    m_contentScale = enabled ? 2.0f : 1.0f;
    return true;
}

void Director::step(float dt) {
    if (!m_animating || m_ended) return;
    // Switched before the updates, so the new scene has entered by the time this frame's callbacks
    // run.
    if (m_nextScene) setNextScene();
    // Input is dispatched by whoever feeds touches (tests and the host) before the step.
    m_scheduler->update(dt);
    // Actions follow the scheduler's time scale: at 0.5, a dt of 0.02 moves them by 0.01.
    // m_totalTime counts the unscaled dt.
    if (m_actionManager) m_actionManager->update(dt * m_scheduler->getTimeScale());
    m_scheduler->drainMainThreadQueue();
    DeliveryServices::deliverAll();
    m_totalTime += dt;
    ++m_totalFrames;
    // Comes last, so objects autoreleased during the frame stay usable until its work is done.
    AutoreleasePool::getInstance()->clear();
}

}  // namespace engine
