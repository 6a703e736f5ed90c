// The gate-connect layout's layer and its tip label.
#include "login/LoadOnLayer.h"

LoadOnLayer::LoadOnLayer() { m_bindings.add("loadingTipLabel", m_tip); }

LoadOnLayer* LoadOnLayer::create() { return engine::createAutoreleased<LoadOnLayer>(); }

void LoadOnLayer::setLoadText(const std::string& text) {
    if (m_tip) m_tip->setString(text);
}

engine::SEL_MenuHandler LoadOnLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler LoadOnLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool LoadOnLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    BIND_MEMBERS(m_bindings, memberName, node);
    return true;
}

void LoadOnLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
