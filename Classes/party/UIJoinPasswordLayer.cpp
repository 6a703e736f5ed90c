// The newer password box of a locked party.
#include "party/UIJoinPasswordLayer.h"

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyLogic.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/ExtUtil.h"

namespace {
// One '*' a character, so the password is never on screen.
std::string masked(const std::string& text) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a character of several bytes gives one
    // star: "aé" is the bytes 61 C3 A9 and becomes "**".
    std::string out;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) out += '*';
    return out;
}
}  // namespace

UIJoinPasswordLayer::UIJoinPasswordLayer() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UIJoinPasswordLayer::joinPartyCallBack), kJoinedNotification, nullptr);
    setTouchEnabled(true);
}

// Pairs with addObserver in the constructor, so the centre keeps no entry for a destroyed layer.
UIJoinPasswordLayer::~UIJoinPasswordLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

UIJoinPasswordLayer* UIJoinPasswordLayer::create() { return engine::createAutoreleased<UIJoinPasswordLayer>(); }

void UIJoinPasswordLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void UIJoinPasswordLayer::onEnter() {
    engine::Layer::onEnter();
    addPswEditBox();
}

void UIJoinPasswordLayer::addPswEditBox() {
    // One box serves the layer for life, so entering again adds no second one. Without the label
    // there is nothing to build it from.
    if (m_box || !m_label) return;
    // The edit box over the button takes every touch.
    if (m_button) m_button->setEnabled(false);
    m_box = engine::RefPtr<engine::EditBox>(
        ExtUtil::createEditBox(m_label.get(), engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done));
    if (!m_box) return;
    m_box->setMaxLength(kPasswordLength);
    m_box->setInputFlag(engine::EditBoxInputFlag::Password);
    m_box->setDelegate(this);
    // The box's position is taken as world coordinates and converted, because the box becomes a
    // child of this layer.
    m_box->setPosition(convertToNodeSpace(m_box->getPosition()));
    addChild(m_box.get());
}

void UIJoinPasswordLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (!box) return;
    // editBoxEditingDidEnd empties the box, so the typed text has to be put back before it can be
    // edited further. The label is blanked so that the stars don't show behind it.
    box->setText(m_password);
    if (m_label) m_label->setString("");
}

void UIJoinPasswordLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (!box) return;
    // Copy the text before the box is cleared below; m_password is the only full copy left after
    // that.
    m_password = box->getText();
    if (m_label) m_label->setString(masked(m_password));
    box->setText("");
}

void UIJoinPasswordLayer::editBoxReturn(engine::EditBox*) { engine::logText(engine::LogLevel::Debug, ""); }

// Sends the text stored when editing last ended, or an empty password if nothing was typed.
// setPartyId must have been called first, or the id is 0.
void UIJoinPasswordLayer::joinParty() { PartyLogic::create()->joinParty(m_password, m_partyId); }

void UIJoinPasswordLayer::onOkClicked(engine::Ref*, engine::ControlEvent) { joinParty(); }

void UIJoinPasswordLayer::onBackClicked(engine::Ref*, engine::ControlEvent) {
    // The removal can drop the last reference, so no member may be used after it.
    if (getParent()) removeFromParentAndCleanup(true);  // may release this
}

engine::SEL_CCControlHandler UIJoinPasswordLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkClicked", cccontrol_selector(UIJoinPasswordLayer::onOkClicked)},
                       {"onBackClicked", cccontrol_selector(UIJoinPasswordLayer::onBackClicked)},
                       {"onPswButtonClicked", cccontrol_selector(UIJoinPasswordLayer::onPswButtonClicked)}});
}

bool UIJoinPasswordLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // addPswEditBox relies on both members being bound by the time the layer enters.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("pswBtn", m_button).add("password", m_label), memberName, node);
}
