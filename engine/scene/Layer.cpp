// Layer node and its input registration.
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::~Layer() {
    // Registered layers are retained by the dispatchers, so this only matters after a dispatcher reset.
    Director* d = Director::getInstance();
    d->getTouchDispatcher()->removeDelegate(this);
    d->getKeypadDispatcher()->removeDelegate(this);
    d->getAccelerometer()->removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce) dispatcher->addStandardDelegate(this, m_touchPriority);
    else dispatcher->addTargetedDelegate(this, m_touchPriority, m_touchSwallow);
}

void Layer::unregisterTouches() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::reregisterTouches() {
    if (!m_touchEnabled || !isRunning()) return;
    // Registering again replaces the old registration and keeps the touches it claimed.
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled) registerWithTouchDispatcher();
    else unregisterTouches();
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    reregisterTouches();
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    reregisterTouches();
}

void Layer::setTouchSwallow(bool swallow) {
    if (m_touchSwallow == swallow) return;
    m_touchSwallow = swallow;
    reregisterTouches();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) keypad->addDelegate(this);
    else keypad->removeDelegate(this);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (m_accelerometerEnabled == enabled) return;
    m_accelerometerEnabled = enabled;
    if (!isRunning()) return;
    Accelerometer* accelerometer = Director::getInstance()->getAccelerometer();
    if (enabled) accelerometer->addDelegate(this);
    else accelerometer->removeDelegate(this);
}

bool Layer::ccTouchBegan(Touch* /*touch*/, Event* /*event*/) { return false; }

void Layer::onEnter() {
    // Registered before the children enter: at equal priority the children, registered later, come first.
    Director* d = Director::getInstance();
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) d->getKeypadDispatcher()->addDelegate(this);
    if (m_accelerometerEnabled) d->getAccelerometer()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    Director* d = Director::getInstance();
    unregisterTouches();
    if (m_keypadEnabled) d->getKeypadDispatcher()->removeDelegate(this);
    if (m_accelerometerEnabled) d->getAccelerometer()->removeDelegate(this);
    Node::onExit();
}

}  // namespace engine
