// A category button of the second-generation decoration shop.
#include "shop/UIItemButtonNode.h"

#include <cstdio>

#include "club/UIFitmentBuyLayer.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

UIItemButtonNode* UIItemButtonNode::create() { return engine::createAutoreleased<UIItemButtonNode>(); }

void UIItemButtonNode::setSprite(int index) {
    m_index = index;
    char normal[40], chosen[40];
    std::snprintf(normal, sizeof normal, "zx_anniu_%d_1.png", index);
    std::snprintf(chosen, sizeof chosen, "zx_anniu_%d_2.png", index);
    Global::changeButtonWithPlist(normal, m_button.get(), engine::kControlStateNormal);
    Global::changeButtonWithPlist(chosen, m_button.get(), engine::kControlStateHighlighted);
    Global::changeButtonWithPlist(chosen, m_button.get(), engine::kControlStateDisabled);
}

void UIItemButtonNode::setButtonEnabled(bool enabled) {
    if (m_button) m_button->setEnabled(enabled);
}

void UIItemButtonNode::onClicked(engine::Ref*, engine::ControlEvent) {
    if (m_mode != kDecorationShop) return;
    UIFitmentBuyLayer* shop = Global::instance()->fitmentBuyLayer;
    if (!shop) return;
    if (UIItemButtonNode* current = shop->getCurrentItemButtonNode()) current->setButtonEnabled(true);
    setButtonEnabled(false);
    shop->setCurrentItemButtonNode(this);
    shop->createItemCell(m_index);
}

engine::SEL_CCControlHandler UIItemButtonNode::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"onClicked", cccontrol_selector(UIItemButtonNode::onClicked)}});
}

bool UIItemButtonNode::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_button", m_button), memberName, node);
}
