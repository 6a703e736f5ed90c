// One cell of the older server chooser's grid: a server's name on a button and a selection light.
#include "login/CellServerItemLayer.h"

#include "login/LoginServerChooseLayer.h"

// Shows one server on a button and reports a press to the chooser above it. The press runs
// setChoise(true), which puts out the light shared through this static pointer, shows the cell's
// own and climbs the parents to hand over the server. The pointer does not own the light, so each
// cell clears it when its own light goes.
engine::Scale9Sprite* CellServerItemLayer::last_CellServerItemLayer_sp = nullptr;

CellServerItemLayer::~CellServerItemLayer() {
    // Left in place, the pointer would outlast the light, and the next choice in another cell
    // would call setVisible on a destroyed node.
    if (m_parts.light && last_CellServerItemLayer_sp == m_parts.light.get()) last_CellServerItemLayer_sp = nullptr;
}

CellServerItemLayer* CellServerItemLayer::create() { return engine::createAutoreleased<CellServerItemLayer>(); }

void CellServerItemLayer::setServerInfo(ServerInfo* info) {
    m_info = info;
    // The title is written only here, so the button must be bound before this call. Null info is
    // stored but leaves the old title.
    if (m_parts.button && info) m_parts.button->setTitleForState(info->name, engine::kControlStateNormal);
}

void CellServerItemLayer::setChoise(bool chosen) {
    if (!chosen) {
        if (m_parts.light) m_parts.light->setVisible(false);
        // Cleared only if it is this cell's light; switching off one cell must not forget the
        // light shown by another.
        if (last_CellServerItemLayer_sp == m_parts.light.get()) last_CellServerItemLayer_sp = nullptr;
        return;
    }
    // Choosing the same cell again skips the hiding, yet the chooser below is still told.
    if (last_CellServerItemLayer_sp && last_CellServerItemLayer_sp != m_parts.light.get())
        last_CellServerItemLayer_sp->setVisible(false);
    last_CellServerItemLayer_sp = m_parts.light.get();
    if (m_parts.light) m_parts.light->setVisible(true);
    // The chooser holds the grid (container, scroll view, then the chooser in its layout).
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* chooser = dynamic_cast<LoginServerChooseLayer*>(up)) {
            // The nearest chooser gets the server and the climb ends; with none above, only the
            // light changes.
            chooser->setChoise(m_info.get());
            break;
        }
}

void CellServerItemLayer::on_btn_ServerItem(engine::Ref*, engine::ControlEvent) { setChoise(true); }

engine::SEL_CCControlHandler CellServerItemLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ServerItem", cccontrol_selector(CellServerItemLayer::on_btn_ServerItem)}});
}

bool CellServerItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_parts.bindings(), memberName, node);
}
