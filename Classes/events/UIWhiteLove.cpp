// The unfinished chocolate exchange: four gifts tagged 101 to 104.
#include "events/UIWhiteLove.h"

#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"

// Checks that a pressed exchange button carries one of four known tags and logs a warning if it
// doesn't; a known tag has no further effect. The layout's selector leads to that check, and the
// count label is bound but not filled here.
UIWhiteLove* UIWhiteLove::create() { return engine::createAutoreleased<UIWhiteLove>(); }

bool UIWhiteLove::knownTag(int tag) {
    for (int known : {101, 102, 103, 104})
        if (tag == known) return true;
    return false;
}

void UIWhiteLove::onExChangeBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The null test comes first, since a sender that is no node has no tag to read; both cases end
    // in the same warning.
    if (!button || !knownTag(button->getTag())) engine::log(engine::LogLevel::Warn, "tag值获取不正确");
}

engine::SEL_CCControlHandler UIWhiteLove::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onRose1Clicked", cccontrol_selector(UIWhiteLove::onExChangeBtnClicked)}});
}

bool UIWhiteLove::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pChocoLateCountLabel", m_count), memberName, node);
}
