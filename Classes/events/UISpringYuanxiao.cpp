// The Lantern Festival panel.
#include "events/UISpringYuanxiao.h"

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "shell/hub/MemberBindings.h"

namespace {
// Counts the player's gifts, opens the single claim once there are ten and passes a press on to
// EventLogic. The count is read afresh by initInfo, which sets both the label and the button, so
// it has to run after the layout's nodes are bound and again whenever the count changes. Tip
// buttons use their tag as an index into this table, whose order must match the layout.
constexpr const char* yuanxiao_code[6] = {"springgift04", "item40", "item14", "item52", "item43", "coins"};
}

UISpringYuanxiao* UISpringYuanxiao::create() { return engine::createAutoreleased<UISpringYuanxiao>(); }

// Tags run from 0 to 5; 6 or a negative tag gives an empty string without touching the table.
std::string UISpringYuanxiao::tipCode(int tag) { return tag >= 0 && tag < 6 ? yuanxiao_code[tag] : ""; }

void UISpringYuanxiao::initInfo() {
    const ItemObj* gifts = PlayerLogic::create()->getItemByCode("friendsgift");
    // A missing item is the same as a count of 0.
    const int count = gifts ? gifts->num : 0;
    if (m_count) m_count->setString(std::to_string(count));
    // Nine gifts leave the button off, ten turn it on.
    if (m_button) m_button->setEnabled(count > 9);
}

void UISpringYuanxiao::onClicked(engine::Ref*, engine::ControlEvent) {
    // Goes off before the claim is sent, which keeps a quick second press from sending another.
    if (m_button) m_button->setEnabled(false);
    EventLogic::create()->takeEvent10(1);
}

void UISpringYuanxiao::onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) showTip(button, tipOfCode(tipCode(button->getTag())), getChildByTag(kFontTag));
}

engine::SEL_CCControlHandler UISpringYuanxiao::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UISpringYuanxiao::onClicked)},
                       {"onTipsBtnClicked", cccontrol_selector(UISpringYuanxiao::onTipsBtnClicked)}});
}

bool UISpringYuanxiao::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pCountLabel", m_count).add("m_pButton", m_button), memberName, node);
}
