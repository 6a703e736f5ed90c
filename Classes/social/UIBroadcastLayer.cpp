// The horn-broadcast input: the text and the horn kind of a world message.
#include "social/UIBroadcastLayer.h"
#include "shell/hub/SharedNotifications.h"

#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/ExtUtil.h"
#include "social/SocialLogic.h"

namespace {
// The kind button marked selected; not owned, cleared when a window goes.
engine::ControlButton* last_UIBroadcastLayer_Btn = nullptr;

// Keeps the kind buttons acting as a radio group. The old button is reset before the new one is
// marked, so clicking the selected button again leaves it selected; null just clears the mark.
void setButtonState(engine::ControlButton* button) {
    if (last_UIBroadcastLayer_Btn) Global::setButtonBackImg(last_UIBroadcastLayer_Btn, "img_Radio_Frame.png");
    last_UIBroadcastLayer_Btn = button;
    if (button) Global::setButtonBackImg(button, "img_Radio_Selected.png");
}
}  // namespace

UIBroadcastLayer::UIBroadcastLayer() {
    // The tip notifications hide and show the edit box through the two handlers below; the
    // destructor has to undo both registrations.
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(UIBroadcastLayer::tipOnEnter), SharedNotifications::kTipOnEnter,
                        nullptr);
    centre->addObserver(this, callfuncO_selector(UIBroadcastLayer::tipOnExit), SharedNotifications::kTipOnExit,
                        nullptr);
}

UIBroadcastLayer::~UIBroadcastLayer() {
    // The marked button belongs to the window and may go with it, so the pointer is dropped here.
    // Otherwise setButtonState of the next window would touch a dead button.
    last_UIBroadcastLayer_Btn = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

UIBroadcastLayer* UIBroadcastLayer::create() { return engine::createAutoreleased<UIBroadcastLayer>(); }

bool UIBroadcastLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

engine::ControlButton* UIBroadcastLayer::markedButton() { return last_UIBroadcastLayer_Btn; }

void UIBroadcastLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void UIBroadcastLayer::onEnter() {
    engine::Layer::onEnter();
    // Everything below needs the label from the layout, which also tells createEditBox what to
    // build the box from.
    if (!m_message) return;
    m_message->setString("");
    // onEnter can run more than once for the same window; the box is created only the first time,
    // while the text is emptied on each entry.
    if (!m_box) {
        m_box = engine::RefPtr<engine::EditBox>(
            ExtUtil::createEditBox(m_message.get(), engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done));
        if (m_box) {
            m_box->setMaxLength(kMaxLength);
            m_box->setDelegate(this);
            m_box->setPlaceHolder("输入信息");
            // Turns the box's position from world coordinates into this layer's own, as it becomes
            // a child of the layer.
            m_box->setPosition(convertToNodeSpace(m_box->getPosition()));
            addChild(m_box.get());
        }
    }
    if (m_normal) setButtonState(m_normal.get());
}

// Only type 0 sends a broadcast; with other types the send button just closes the window.
void UIBroadcastLayer::setType(int type) {
    m_type = type;
    if (type == 0) removeChildByTag(101, true);
}

// The four kind buttons pass 0, 1, 2 and 4, the numbers that SocialLogic::hornItem turns into
// item16, item41, item42 and item44.
void UIBroadcastLayer::onTypeABtnClicked(engine::Ref* sender, engine::ControlEvent) {
    setMsgType(0);
    setButtonState(dynamic_cast<engine::ControlButton*>(sender));
}
void UIBroadcastLayer::onTypeBBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    setMsgType(1);
    setButtonState(dynamic_cast<engine::ControlButton*>(sender));
}
void UIBroadcastLayer::onTypeCBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    setMsgType(2);
    setButtonState(dynamic_cast<engine::ControlButton*>(sender));
}
// Passes 4, not 3: this is the kind sendBroad allows only to VIP players.
void UIBroadcastLayer::onTypeDBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    setMsgType(4);
    setButtonState(dynamic_cast<engine::ControlButton*>(sender));
}

void UIBroadcastLayer::close() {
    Global::instance()->broadcastOpen = false;
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

// Reads the label, not the edit box, so typed text counts once editing has ended. Empty text keeps
// the window open; otherwise it closes without waiting for the server, whose answer goes to
// SocialLogic::sendBroadOK. The final false lets sendBroad put the nickname in front.
void UIBroadcastLayer::onSendBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_type == 0) {
        const std::string text = m_message ? m_message->getString() : std::string();
        if (text.empty()) return Global::showMsgBox(kEmptyText);
        SocialLogic::create()->sendBroad(text, m_kind, "", false);
    }
    close();
}

void UIBroadcastLayer::onCancelBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }

// The text lives in one place at a time: it moves from the label into the box for editing, and
// editBoxEditingDidEnd moves it back. Emptying the side left behind keeps it from being drawn
// twice.
void UIBroadcastLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box || !m_message) return;
    box->setText(m_message->getString());
    box->setPlaceHolder("");
    m_message->setString("");
}

void UIBroadcastLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box || !m_message) return;
    m_message->setString(box->getText());
    box->setText("");
}

// Hides the box while a tip is shown; tipOnExit brings it back. The text in the label is not
// affected.
void UIBroadcastLayer::tipOnEnter(engine::Ref*) {
    if (m_box) m_box->setVisible(false);
}

void UIBroadcastLayer::tipOnExit(engine::Ref*) {
    if (m_box) m_box->setVisible(true);
}

// Ties the layout's selector names to the handlers: CheckNormal, CheckLove, CheckBirthday and
// CheckKing lead to the A, B, C and D methods. The names must match the layout file exactly.
engine::SEL_CCControlHandler UIBroadcastLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Send", cccontrol_selector(UIBroadcastLayer::onSendBtnClicked)},
                       {"on_btn_Cancel", cccontrol_selector(UIBroadcastLayer::onCancelBtnClicked)},
                       {"on_btn_CheckNormal", cccontrol_selector(UIBroadcastLayer::onTypeABtnClicked)},
                       {"on_btn_CheckLove", cccontrol_selector(UIBroadcastLayer::onTypeBBtnClicked)},
                       {"on_btn_CheckBirthday", cccontrol_selector(UIBroadcastLayer::onTypeCBtnClicked)},
                       {"on_btn_CheckKing", cccontrol_selector(UIBroadcastLayer::onTypeDBtnClicked)}});
}

// The label and the normal button bound here are what onEnter works with; it checks both for null,
// so a layout without them still opens.
bool UIBroadcastLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Cancel", m_cancel)
                            .add("btn_Send", m_send)
                            .add("lab_Message", m_message)
                            .add("btn_CheckNormal", m_normal),
                        memberName, node);
}
