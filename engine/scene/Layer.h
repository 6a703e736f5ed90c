// A window-sized node that can take touches, device keys and accelerometer readings.
#pragma once

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode {
    AllAtOnce,  // a standard handler: ccTouchesBegan/Moved/Ended/Cancelled with sets of touches
    OneByOne,   // a targeted handler: ccTouchBegan claims, then ccTouchMoved/Ended/Cancelled
};

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // Enabled input is registered when the layer enters a running scene and unregistered when it exits;
    // switching it while running takes effect at once.
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    // Mode, priority and swallow flag used by the default registerWithTouchDispatcher; changing them while
    // registered registers again. Defaults: AllAtOnce, kLayerTouchPriority, swallowing.
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchSwallow(bool swallow);
    bool isTouchSwallow() const { return m_touchSwallow; }
    // The override point: windows register themselves here at their own priority, or not at all. Called
    // on enter when touches are enabled. Whatever it registered is removed on exit.
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_keypadEnabled; }
    virtual void setAccelerometerEnabled(bool enabled);
    virtual bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    // Default handlers: a targeted layer claims nothing; the rest do nothing.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void didAccelerate(const Acceleration& /*acceleration*/) override {}

    void onEnter() override;
    void onExit() override;

private:
    void unregisterTouches();
    void reregisterTouches();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = kLayerTouchPriority;
    bool m_touchSwallow = true;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

}  // namespace engine
