// The general message box.
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/SharedNotifications.h"

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/boxes/FeatureBox.h"
#include "shell/hub/MemberBindings.h"
#include "shell/widgets/ColorTTF.h"

namespace {

// Shows a message and turns one tap or button press into a notification. The members are bound by
// name from the layout, an initInfo form stores the text, the mode and what to post, and onEnter
// puts the buttons on the touch dispatcher. A tap in mode 0 and both button handlers end in
// answer(), which posts the chosen name once and removes the box. The text must be given after the
// layout is bound, because it is dropped while the label is null.
constexpr const char* kTipOnEnter = SharedNotifications::kTipOnEnter;
constexpr const char* kTipOnExit = SharedNotifications::kTipOnExit;

engine::TouchDispatcher* touchDispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

MsgBoxWin* MsgBoxWin::create() { return engine::createAutoreleased<MsgBoxWin>(); }

bool MsgBoxWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool MsgBoxWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(FeatureBox::secretaryMembers(m_msg, m_ok, m_cancel, m_secretary), memberName, node);
}

engine::SEL_CCControlHandler MsgBoxWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(MsgBoxWin::on_ok_click)},
                       {"on_btn_Cancel", cccontrol_selector(MsgBoxWin::on_back_click)}});
}

void MsgBoxWin::onEnter() {
    FeatureBox::showSecretary(m_secretary.get());
    engine::Layer::onEnter();
    // Registered after the box at the same priority, the buttons are asked before it.
    for (engine::ControlButton* button : {m_ok.get(), m_cancel.get()}) {
        if (!button) continue;
        // A button that already has a registration is taken off first, so it is listed once and
        // counts as registered later than the box.
        touchDispatcher()->removeDelegate(button);
        touchDispatcher()->addTargetedDelegate(button, kTouchPriority, true);
    }
    engine::NotificationCenter::getInstance()->postNotification(kTipOnEnter, this);
}

void MsgBoxWin::onExit() {
    engine::Layer::onExit();
    for (engine::ControlButton* button : {m_ok.get(), m_cancel.get()})
        if (button) touchDispatcher()->removeDelegate(button);
    // Unlike the entry notification, this one carries no object, so an observer cannot tell from
    // it which box left.
    engine::NotificationCenter::getInstance()->postNotification(kTipOnExit);
}

void MsgBoxWin::registerWithTouchDispatcher() { touchDispatcher()->addTargetedDelegate(this, kTouchPriority, true); }

bool MsgBoxWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void MsgBoxWin::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Mode 0 posts no object, even when an initInfo form stored one; in the other modes a tap
    // outside the buttons is swallowed without effect.
    if (m_mode == 0) answer(m_okName, nullptr);
}

void MsgBoxWin::setText(const std::string& text) {
    if (m_msg) m_msg->setString(text);
}

void MsgBoxWin::initInfo(const std::string& text, int mode) {
    m_mode = mode;
    setText(text);
}

void MsgBoxWin::initInfo(const std::string& text, const std::string& okName, int mode) {
    initInfo(text, mode);
    // An empty name keeps the current one, which on a new box is empty, so answering then only
    // closes it.
    if (!okName.empty()) m_okName = okName;
}

void MsgBoxWin::initInfo(const std::string& text, const std::string& okName, engine::Ref* okObject, int mode) {
    initInfo(text, mode);
    m_okObject = okObject;
    if (!okName.empty()) m_okName = okName;
}

void MsgBoxWin::initInfo(const std::string& text, const std::string& okName, engine::Ref* okObject,
                         const std::string& cancelName, engine::Ref* cancelObject, int mode) {
    // Unlike the shorter forms, this one stores the names even when they are empty, so a second
    // call can clear an earlier name.
    initInfo(text, mode);
    m_okObject = okObject;
    m_okName = okName;
    m_cancelObject = cancelObject;
    m_cancelName = cancelName;
}

void MsgBoxWin::initInfoWithColorLable(const std::string& text, const std::string& okName, engine::Ref* okObject,
                                       const std::string& cancelName, engine::Ref* cancelObject, int mode) {
    m_mode = mode;
    // The plain label still gets the text and is then hidden: it supplies the font, size, width,
    // parent and position of the coloured one. Without it no text is shown, but the answers below
    // are still stored.
    if (m_msg) {
        m_msg->setString(text);
        m_msg->setVisible(false);
        ColorTTF* colored = ColorTTF::create(m_msg->getString(), m_msg->getFontName(), m_msg->getFontSize(),
                                             m_msg->getDimensions().width);
        // A second call would otherwise leave the earlier coloured text on screen with the new
        // one.
        if (m_colorLabel) m_colorLabel->removeFromParentAndCleanup(true);
        m_colorLabel = colored;
        if (engine::Node* parent = m_msg->getParent()) parent->addChild(colored);
        colored->setAnchorPoint(engine::Point(0.5f, 0.5f));
        colored->ignoreAnchorPointForPosition(false);
        colored->setPosition(m_msg->getPosition());
    }
    m_okObject = okObject;
    m_okName = okName;
    m_cancelObject = cancelObject;
    m_cancelName = cancelName;
}

void MsgBoxWin::on_ok_click(engine::Ref*, engine::ControlEvent) { answer(m_okName, m_okObject.get()); }

void MsgBoxWin::on_back_click(engine::Ref*, engine::ControlEvent) { answer(m_cancelName, m_cancelObject.get()); }

void MsgBoxWin::answer(const std::string& name, engine::Ref* object) {
    // A second press in the same touch, or a tap reaching a box that could not be removed, must not
    // post again.
    if (m_answered) return;
    m_answered = true;
    // Observers may replace the scene, and the removal may drop the last reference to the box.
    engine::RefPtr<MsgBoxWin> protector(this);
    // The parameter refers to m_okName or m_cancelName, which an observer could change by calling
    // initInfo during the post; the copy stays as it was.
    const std::string posted = name;
    if (!posted.empty()) engine::NotificationCenter::getInstance()->postNotification(posted, object);
    removeFromParentAndCleanup(true);
}
