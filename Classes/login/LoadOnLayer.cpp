// The gate-connect layout's layer and its tip label.
#include "login/LoadOnLayer.h"

// Ties the layout's "loadingTipLabel" to m_tip at construction, before the layout's members are
// reported; text set before the label arrives is dropped, not kept for later.
LoadOnLayer::LoadOnLayer() { m_bindings.add("loadingTipLabel", m_tip); }

LoadOnLayer* LoadOnLayer::create() { return engine::createAutoreleased<LoadOnLayer>(); }

void LoadOnLayer::setLoadText(const std::string& text) {
    if (m_tip) m_tip->setString(text);
}

bool LoadOnLayer::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    BIND_MEMBERS(m_bindings, memberName, node);
    return true;
}
