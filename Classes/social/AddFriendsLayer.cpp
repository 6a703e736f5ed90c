// The newer add-by-name box.
#include "social/AddFriendsLayer.h"

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/HintedTextInput.h"
#include "social/SocialLogic.h"

// Takes a nickname and sends it as a friend request. The name moves between two holders: starting
// an edit moves it from the label into the box, ending the edit moves it back, and the hint shows
// while the label is empty and no edit runs. onNodeLoaded must build the hint and the box before
// it blanks the label, as both are made from it.
AddFriendsLayer* AddFriendsLayer::create() { return engine::createAutoreleased<AddFriendsLayer>(); }

bool AddFriendsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void AddFriendsLayer::registerWithTouchDispatcher() {
    // The true makes this delegate swallow the touches it claims, and ccTouchBegan claims each
    // one, so delegates later in the order do not get them.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool AddFriendsLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void AddFriendsLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_name) return;
    m_hint = engine::LabelTTF::create(m_name->getString(), m_name->getFontName(), m_name->getFontSize());
    m_hint->setAnchorPoint(m_name->getAnchorPoint());
    m_hint->setPosition(m_name->getPosition());
    if (engine::Node* parent = m_name->getParent()) parent->addChild(m_hint.get());
    // The box takes the label's area while its layout text still gives it one.
    m_box = HintedTextInput::make(m_name.get(), this, this, kMaxLength);
    m_name->setString("");
}

void AddFriendsLayer::onSend(engine::Ref*, engine::ControlEvent) {
    // The typed text reaches the label only through editBoxEditingDidEnd. While an edit runs the
    // label is blank, so reading it without ending the edit would give an empty name.
    if (m_box && m_box->isEditing()) m_box->endEditing();
    const std::string name = m_name ? m_name->getString() : std::string();
    if (name.empty()) return GlobalWindows::showMsgBox(kEmptyNameText);
    SocialLogic::create()->addFriendByName(name);
    close();
}

void AddFriendsLayer::onCancel(engine::Ref*, engine::ControlEvent) { close(); }

void AddFriendsLayer::close() {
    // A box that already has no parent is left alone.
    if (getParent()) removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void AddFriendsLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box || !m_name) return;
    // An earlier name goes back into the box, so a new edit continues it.
    box->setText(m_name->getString());
    m_name->setString("");
    if (m_hint) m_hint->setVisible(false);
}

void AddFriendsLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box || !m_name) return;
    // The label takes the text before the box is cleared; the other way round the name would be
    // lost.
    m_name->setString(box->getText());
    box->setText("");
    // The hint lies at the label's own position, so showing it beside a held name would draw one
    // over the other.
    if (m_hint && m_name->getString().empty()) m_hint->setVisible(true);
}

engine::EditBox* AddFriendsLayer::editBoxNamed(std::string_view labelName) const {
    return labelName == "nameLabel" ? m_box.get() : nullptr;
}

engine::SEL_CCControlHandler AddFriendsLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"onCancel", cccontrol_selector(AddFriendsLayer::onCancel)},
                                                         {"onSend", cccontrol_selector(AddFriendsLayer::onSend)}});
}

bool AddFriendsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("nameLabel", m_name), memberName, node);
}
