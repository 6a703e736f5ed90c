// The secretary's boxes' shared members and cancel.
#include "shell/nav/SecretaryBox.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

// Gives the secretary's boxes their common behaviour: the layout reader fills four members by name
// and resolves the two button selectors, and on entering, the secretary is shown before the base
// class runs its own onEnter.
SecretaryBox::SecretaryBox() : FeatureBox(kBoxPriority, kBoxPriority) {}

SecretaryBox::~SecretaryBox() = default;

void SecretaryBox::onEnter() {
    showSecretary(m_secretary.get());
    FeatureBox::onEnter();
}

bool SecretaryBox::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // A variable meant for another target is refused before the member table is looked at.
    if (target != this) return false;
    return BIND_MEMBERS(secretaryMembers(m_msg, m_ok, m_cancel, m_secretary), memberName, node);
}

engine::SEL_CCControlHandler SecretaryBox::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // OK is virtual: the selector reaches each box's own.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OK", cccontrol_selector(SecretaryBox::on_btn_OK)},
                       {"on_btn_Cancel", cccontrol_selector(SecretaryBox::on_btn_Cancel)}});
}

void SecretaryBox::on_btn_Cancel(engine::Ref*, engine::ControlEvent) { close(); }
