// One level button of the newer VIP window.
#include "shop/UIVipLevelButtonNode.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "shop/VipLevelChooser.h"

// Ties a button of the layout to one level and reports presses to its owner. The owner calls
// initInfo before any press counts, then picks the picture; a press asks the owner for its current
// level and, if that differs, hands over the level with the button's position.
UIVipLevelButtonNode* UIVipLevelButtonNode::create() { return engine::createAutoreleased<UIVipLevelButtonNode>(); }

void UIVipLevelButtonNode::initInfo(VipLevelChooser* owner, int level) {
    m_owner = owner;
    m_level = level;
}

// The index counts from 0, so index 4 takes "vip_34.png". Normal, highlighted and disabled share
// one picture, so the button looks the same when pressed.
void UIVipLevelButtonNode::changeBtnSprite(int index) {
    auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kButtonTag));
    if (!button) return;
    const std::string frame = "vip_3" + std::to_string(index) + ".png";
    for (int state : {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        GlobalDrawing::changeButtonWithPlist(frame, button, state);
}

void UIVipLevelButtonNode::onBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Pressing the level already chosen is ignored, which spares the owner rebuilding the same
    // text.
    if (!m_owner || m_owner->chosenLevel() == m_level) return;
    m_owner->chooseLevel(m_level, getPosition());
}

engine::SEL_CCControlHandler UIVipLevelButtonNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onBtnClicked", cccontrol_selector(UIVipLevelButtonNode::onBtnClicked)}});
}
