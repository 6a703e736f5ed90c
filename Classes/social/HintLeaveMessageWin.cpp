// The older leave-a-message box.
#include "social/HintLeaveMessageWin.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialLogic.h"

// Runs a modal box that sends one typed message to a friend. The layout binds the label first,
// then onEnter builds the edit box from the label's size and place, and the buttons end in
// close(). The label only gives way to the typed text; the text itself stays in m_box and is read
// from there on send.
HintLeaveMessageWin* HintLeaveMessageWin::create() { return engine::createAutoreleased<HintLeaveMessageWin>(); }

bool HintLeaveMessageWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void HintLeaveMessageWin::onEnter() {
    engine::Layer::onEnter();
    // Entering again keeps the first box and its text; without the bound label there is nothing to
    // measure from.
    if (m_box || !m_message) return;
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("sbuttonb.png");
    m_box = background ? engine::EditBox::create(m_message->getContentSize(), background) : nullptr;
    if (!m_box) return;
    engine::Node* parent = m_message->getParent();
    m_box->setAnchorPoint(m_message->getAnchorPoint());
    // A world position is given to a child of this layer, so box and label line up as long as the
    // layer's origin is the world's origin.
    m_box->setPosition(parent ? parent->convertToWorldSpace(m_message->getPosition()) : m_message->getPosition());
    m_box->setFontColor(engine::Color3B(200, 200, 200));
    m_box->setInputMode(engine::EditBoxInputMode::Any);
    m_box->setText("");
    m_box->setMaxLength(kMaxLength);
    m_box->setReturnType(engine::KeyboardReturnType::Done);
    m_box->setDelegate(this);
    addChild(m_box.get());
}

void HintLeaveMessageWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool HintLeaveMessageWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void HintLeaveMessageWin::on_btn_Send(engine::Ref*, engine::ControlEvent) {
    // Editing ends before the text is read, so the send does not run in the middle of an edit.
    if (m_box && m_box->isEditing()) m_box->endEditing();
    // Without a friend nothing is sent, yet the box still closes.
    if (m_neighbor) SocialLogic::create()->liuyan(m_neighbor->id, m_box ? m_box->getText() : std::string());
    close();
}

void HintLeaveMessageWin::on_btn_Cancel(engine::Ref*, engine::ControlEvent) { close(); }

void HintLeaveMessageWin::close() {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void HintLeaveMessageWin::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box && box->getText().empty() && m_message) m_message->setVisible(false);
}

void HintLeaveMessageWin::editBoxEditingDidEnd(engine::EditBox* box) {
    // Text left in the box keeps the label hidden: after "hi" it stays away, and it returns once
    // an edit ends with the box emptied.
    if (box && box->getText().empty() && m_message) m_message->setVisible(true);
}

engine::EditBox* HintLeaveMessageWin::editBoxNamed(std::string_view labelName) const {
    return labelName == "lab_Message" ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler HintLeaveMessageWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Send", cccontrol_selector(HintLeaveMessageWin::on_btn_Send)},
                       {"on_btn_Cancel", cccontrol_selector(HintLeaveMessageWin::on_btn_Cancel)}});
}

bool HintLeaveMessageWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_Message", m_message), memberName, node);
}
