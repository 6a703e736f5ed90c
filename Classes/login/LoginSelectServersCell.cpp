// One game server of the server choice grid, with its selection highlight.
#include "login/LoginSelectServersCell.h"

// Shows one server as a button and keeps the selection exclusive among the cells under the same
// parent. A tap first clears every sibling cell and then marks its own, so the order matters: the
// loop also clears the tapped cell. LoginSelectServersWin later reads the result through
// isSelected and getServerInfo.
LoginSelectServersCell* LoginSelectServersCell::create() {
    return engine::createAutoreleased<LoginSelectServersCell>();
}

void LoginSelectServersCell::setServerInfo(ServerInfo* info) {
    m_info = info;
    // The record is stored even when it is null or the button is missing; only the titles are then
    // left unchanged.
    if (!info || !m_parts.button) return;
    m_parts.button->setTitleForState(info->name, engine::kControlStateNormal);
    m_parts.button->setTitleForState(info->name, engine::kControlStateHighlighted);
}

void LoginSelectServersCell::setSelected(bool selected) {
    // The flag is kept apart from the light, so the selection also works in a layout without one.
    m_selected = selected;
    if (m_parts.light) m_parts.light->setVisible(selected);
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
    return BIND_MEMBERS(m_parts.bindings(), memberName, node);
}
