// The new-feature box.
#include "shell/boxes/MsgBoxSystemOpen.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

// Connects a layout to the box by name: three member names fill the picture, label and button, and
// one selector name leads to the OK handler, which closes the box through its base class.
MsgBoxSystemOpen* MsgBoxSystemOpen::create() { return engine::createAutoreleased<MsgBoxSystemOpen>(); }

bool MsgBoxSystemOpen::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names meant for another target are refused, so only this box's own nodes are stored.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pIconSprite", m_icon).add("m_pNameLabel", m_name).add("m_pOkBtn", m_ok),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxSystemOpen::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxSystemOpen::onOkBtnClicked)}});
}

void MsgBoxSystemOpen::onOkBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
