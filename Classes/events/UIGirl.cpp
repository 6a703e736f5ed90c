// The unfinished flower exchange: six gifts tagged 101 to 103 and 201 to 203.
#include "events/UIGirl.h"

#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"

// Routes the layout's exchange button to a single handler, which tells the gifts apart by the tag
// of the button that sent the event. The handler logs a warning when the tag is not one of the six
// in knownTag.
UIGirl* UIGirl::create() { return engine::createAutoreleased<UIGirl>(); }

bool UIGirl::knownTag(int tag) {
    for (int known : {101, 102, 103, 201, 202, 203})
        if (tag == known) return true;
    return false;
}

void UIGirl::onExChangeBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node becomes null and counts as an unknown tag; the null test must come
    // first because getTag needs a node.
    if (!button || !knownTag(button->getTag())) engine::log(engine::LogLevel::Warn, "tag值获取不正确");
}

engine::SEL_CCControlHandler UIGirl::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onRose1Clicked", cccontrol_selector(UIGirl::onExChangeBtnClicked)}});
}

bool UIGirl::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pFlowerCountLabel", m_count), memberName, node);
}
