// The modal wait window shown while a request is under way.
#include "login/LoadingWaitWin.h"

LoadingWaitWin::LoadingWaitWin() { m_bindings.add("lab_Text", m_text); }

LoadingWaitWin* LoadingWaitWin::create() { return engine::createAutoreleased<LoadingWaitWin>(); }

void LoadingWaitWin::setLabText(const std::string& text) {
    if (m_text) m_text->setString(text);
}

bool LoadingWaitWin::onAssignCCBMemberVariable(engine::Ref*, const char* memberName, engine::Node* node) {
    return BIND_MEMBERS(m_bindings, memberName, node);
}
