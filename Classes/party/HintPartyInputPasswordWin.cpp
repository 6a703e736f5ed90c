// The older password box of a locked party.
#include "party/HintPartyInputPasswordWin.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "party/PartyLogic.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/ExtUtil.h"

// Asks for the password of one party and sends the join request with it. The layout binds the
// label first, onEnter then lays a password field over it, and OK passes the typed text with the
// party's number to PartyLogic::joinParty. setParty has to be called before OK is tapped, since
// without a party the box just closes.
HintPartyInputPasswordWin* HintPartyInputPasswordWin::create() {
    return engine::createAutoreleased<HintPartyInputPasswordWin>();
}

void HintPartyInputPasswordWin::onEnter() {
    engine::Layer::onEnter();
    // Entering the stage again must not add a second field, and without the bound label there is
    // nothing to place the field by.
    if (m_box || !m_message) return;
    m_box = engine::RefPtr<engine::EditBox>(
        ExtUtil::createEditBox(m_message.get(), engine::EditBoxInputMode::Any, engine::KeyboardReturnType::Done));
    if (!m_box) return;
    // Someone beside the player must not read the password off the screen.
    m_box->setInputFlag(engine::EditBoxInputFlag::Password);
    m_box->setDelegate(this);
    // The field lies over the label wherever the box is placed.
    m_box->setPosition(convertToNodeSpace(m_box->getPosition()));
    addChild(m_box.get());
}

void HintPartyInputPasswordWin::close() {
    if (getParent()) removeFromParentAndCleanup(true);  // may release this
}

void HintPartyInputPasswordWin::on_btn_OK(engine::Ref*, engine::ControlEvent) {
    // Holds the window until the handler returns, because both the join call and close() may drop
    // the last other reference to it.
    engine::RefPtr<HintPartyInputPasswordWin> keep(this);
    // Without a field the join goes out with an empty password. The box closes right after the
    // call and does not wait for the server's answer.
    if (m_party) PartyLogic::create()->joinParty(m_box ? m_box->getText() : std::string(), m_party->objID);
    close();
}

void HintPartyInputPasswordWin::on_btn_Cancel(engine::Ref*, engine::ControlEvent) { close(); }

void HintPartyInputPasswordWin::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box && box->getText().empty() && m_message) m_message->setVisible(false);
}

void HintPartyInputPasswordWin::editBoxEditingDidEnd(engine::EditBox* box) {
    // Undoes the hiding done when editing began, but only for an empty field; otherwise the label
    // would show through the typed characters.
    if (box && box->getText().empty() && m_message) m_message->setVisible(true);
}

engine::SEL_CCControlHandler HintPartyInputPasswordWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(HintPartyInputPasswordWin::on_btn_OK)},
                       {"on_btn_Cancel", cccontrol_selector(HintPartyInputPasswordWin::on_btn_Cancel)}});
}

bool HintPartyInputPasswordWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                          engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lab_Message", m_message), memberName, node);
}
