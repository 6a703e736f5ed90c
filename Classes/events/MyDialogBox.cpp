// The self-closing prize box.
#include "events/MyDialogBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {
// Shows a given node in a layer for a while and takes the layer away again, by time or by an early
// touch. init queues addUi behind a delay; addUi attaches the content, puts its button ahead of
// the box in touch order and starts step, which adds up the time until removeMe is due. The
// closing flags are read when a touch or a step comes, so they can still be changed after
// creation.
engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
}  // namespace

MyDialogBox* MyDialogBox::creatMyDialogBox(engine::Node* content, const engine::Size&, engine::Ref*, engine::Ref*) {
    auto* box = engine::createAutoreleased<MyDialogBox>();
    if (!box) return nullptr;
    // Only kept here; addUi attaches it after the delay. With null content the box shows nothing
    // but still counts and closes.
    box->m_content = content;
    box->setTag(kTag);
    return box;
}

bool MyDialogBox::init() {
    if (!engine::Layer::init()) return false;
    m_counted = 0;
    m_autoClose = true;
    m_lifetime = 3.0f;
    m_closeOnTouch = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                       engine::CallFunc::create(this, callfunc_selector(MyDialogBox::addUi))));
    setTouchEnabled(true);
    return true;
}

void MyDialogBox::onEnter() {
    engine::Layer::onEnter();
    engine::log(engine::LogLevel::Info, "onEnter........");
}

void MyDialogBox::onExit() {
    engine::Layer::onExit();
    touchDispatcher()->removeDelegate(this);
    // m_button is still null when the box leaves before addUi ran or when the content has no such
    // button; then only the box is unregistered.
    if (auto* button = dynamic_cast<engine::ControlButton*>(m_button.get())) touchDispatcher()->removeDelegate(button);
}

void MyDialogBox::registerWithTouchDispatcher() { touchDispatcher()->addTargetedDelegate(this, kTouchPriority, true); }

bool MyDialogBox::ccTouchBegan(engine::Touch*, engine::Event*) {
    // Only a touch in the first half second closes a box that closes on touch.
    if (m_closeOnTouch && m_counted < 0.5f) removeMe();
    // Claims the touch even when it closes nothing, so the swallowing registration keeps it from
    // what lies behind.
    return true;
}

void MyDialogBox::ccTouchMoved(engine::Touch*, engine::Event*) {}

void MyDialogBox::ccTouchEnded(engine::Touch*, engine::Event*) {}

void MyDialogBox::addUi() {
    if (m_content) {
        // Content that already hangs somewhere stays there.
        if (!m_content->getParent()) addChild(m_content.get());
        engine::Node* panel = m_content->getChildByTag(kPanelTag);
        if (auto* button = dynamic_cast<engine::ControlButton*>(panel ? panel->getChildByTag(kButtonTag) : nullptr)) {
            // Taken off first, so the button is not left registered at an earlier priority as
            // well.
            touchDispatcher()->removeDelegate(button);
            touchDispatcher()->addTargetedDelegate(button, kTouchPriority - 1, true);
            m_button = button;
        }
    }
    schedule(schedule_selector(MyDialogBox::step));
}

void MyDialogBox::step(float dt) {
    m_counted += dt;
    if (m_autoClose && m_counted >= m_lifetime) removeMe();
}

void MyDialogBox::removeMe() {
    engine::RefPtr<MyDialogBox> keep(this);  // removed from inside its own step
    // A second call finds no parent and does nothing.
    if (getParent()) removeFromParentAndCleanup(true);
}
