// The director: scene stack, view and design resolution, and the one frame step that drives time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DeliveryServices.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Accelerometer;
class ActionRunner;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy {
    ExactFit,  // stretches the design to the frame
    NoBorder,  // keeps the aspect ratio and fills the frame, cutting what overflows
    ShowAll,   // keeps the aspect ratio and shows everything
};

enum class TargetPlatform { Linux, Android, IPhone, IPad, Windows, MacOS };

// The drawing view: frame size in pixels and the design resolution mapped onto it.
class GLView {
public:
    // The one view of the process (the surface the platform draws on); reset() restores its defaults.
    static GLView* shared();

    void setFrameSize(float width, float height) { m_frameSize = Size(width, height); }
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The part of the design that is on screen (smaller than the design under NoBorder).
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Frame pixels (origin top-left, y down) to design units (origin bottom-left, y up).
    Point convertToDesign(const Point& framePoint) const;

private:
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    float m_scaleX = 1, m_scaleY = 1;
};

class Director {
public:
    static Director* getInstance();
    // Tears down every scene, timer, action and queue and starts afresh (tests call it per test).
    static void reset();

    // The first scene; entered at the start of the next step.
    void runWithScene(Scene* scene);
    // The running scene exits (exit, cleanup) and the new one enters at the start of the next step.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }
    std::size_t sceneStackSize() const { return m_sceneStack.size(); }

    // Null until the launch hands the director the shared view.
    GLView* getOpenGLView() const { return m_view; }
    void setOpenGLView(GLView* view) { m_view = view; }
    // Window size in design units.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    void setContentScaleFactor(float f) { m_contentScale = f; }
    float getContentScaleFactor() const { return m_contentScale; }
    // Double-density display: succeeds only when setRetinaSupported(true) was called (a test or the host).
    bool enableRetinaDisplay(bool enabled);
    void setRetinaSupported(bool supported) { m_retinaSupported = supported; }

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    // Ends the game: the host stops its loop.
    void end() { m_ended = true; }
    bool isEnded() const { return m_ended; }

    // One frame, in this order: scene change, input, scheduler (updates, then timers), actions, the
    // main-thread queue, the delivery services (HTTP replies), then the autorelease drain (anything released earlier in
    // the frame may still be in use until then). Does nothing while the animation is stopped.
    // A long step (after a pause or a slow frame) fires a repeating timer at most kMaxTimerFiresPerStep times
    // (engine/core/Scheduler.h) and drops the rest of its missed intervals; actions simply advance by dt.
    void step(float dt);
    // Steps frames of the animation interval until pred() holds or maxFrames ran; returns pred().
    template <class Pred>
    bool runUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) step(static_cast<float>(m_animationInterval));
        return pred();
    }
    // Director time in seconds: the sum of the dt of every step.
    double getTotalTime() const { return m_totalTime; }
    unsigned long getTotalFrames() const { return m_totalFrames; }

    // A service delivering worker results each frame after the main-thread queue, in registration
    // order; reset() calls its shutdown. The same as DeliveryServices::add, where layers below the director
    // register (the HTTP client registers itself when first used).
    using ServiceFunction = DeliveryServices::Function;
    void registerDeliveryService(ServiceFunction deliver, ServiceFunction shutdown) {
        DeliveryServices::add(deliver, shutdown);
    }

    Scheduler* getScheduler() const { return m_scheduler; }
    // The runner of node actions, handed over by the action layer when the first action is made (null before:
    // no node has an action then).
    ActionRunner* getActionManager() const { return m_actionManager; }
    void setActionManager(ActionRunner* runner) { m_actionManager = runner; }
    // Input dispatchers; reset() drops their handlers and the touches in flight. Input reaches them through
    // the input driver (engine/ui/InputDriver.h), never through step().
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher; }
    Accelerometer* getAccelerometer() const { return m_accelerometer; }

    // Drawing-state operations that have nothing to draw headless; recorded for tests.
    void recordGLOperation(const std::string& name) { m_glOperations.push_back(name); }
    const std::vector<std::string>& glOperations() const { return m_glOperations; }

private:
    Director();
    ~Director();
    void setNextScene();

    GLView* m_view = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    bool m_sendCleanupToScene = false;
    std::vector<Scene*> m_sceneStack;
    Scheduler* m_scheduler = nullptr;
    ActionRunner* m_actionManager = nullptr;
    TouchDispatcher* m_touchDispatcher = nullptr;
    KeypadDispatcher* m_keypadDispatcher = nullptr;
    Accelerometer* m_accelerometer = nullptr;
    float m_contentScale = 1.0f;
    bool m_retinaSupported = false;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_ended = false;
    double m_totalTime = 0;
    unsigned long m_totalFrames = 0;
    std::vector<std::string> m_glOperations;
};

}  // namespace engine
