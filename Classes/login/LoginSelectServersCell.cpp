// One game server of the server choice grid, with its selection highlight.
#include "login/LoginSelectServersCell.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

LoginSelectServersCell* LoginSelectServersCell::create() { return engine::createAutoreleased<LoginSelectServersCell>(); }

void LoginSelectServersCell::setServerInfo(ServerInfo* info) {
    m_info = info;
    if (!info || !m_button) return;
    m_button->setTitleForState(info->name, engine::kControlStateNormal);
    m_button->setTitleForState(info->name, engine::kControlStateHighlighted);
}

void LoginSelectServersCell::setSelected(bool selected) {
    m_selected = selected;
    if (m_light) m_light->setVisible(selected);
}

void LoginSelectServersCell::on_btn_ServerItem(engine::Ref*, engine::ControlEvent) {
    if (engine::Node* parent = getParent())
        for (engine::Node* child : parent->getChildren())
            if (auto* cell = dynamic_cast<LoginSelectServersCell*>(child)) cell->setSelected(false);
    setSelected(true);
}

engine::SEL_CCControlHandler LoginSelectServersCell::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                   const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ServerItem", cccontrol_selector(LoginSelectServersCell::on_btn_ServerItem)}});
}

bool LoginSelectServersCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_ServerItem", m_button)
                            .add("img_SelectLight", m_light)
                            .add("img_ServerState", m_state)
                            .add("img_SuggestAnimation", m_suggest),
                        memberName, node);
}
