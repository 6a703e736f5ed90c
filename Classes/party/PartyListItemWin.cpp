// One party of the party list.
#include "party/PartyListItemWin.h"

PartyListItemWin* PartyListItemWin::create() { return engine::createAutoreleased<PartyListItemWin>(); }

void PartyListItemWin::on_btn_PartyItemBack(engine::Ref*, engine::ControlEvent) {
    // Waits for the party tip, placed with TipUtil::setTipPosition (mode 1).
}

engine::SEL_MenuHandler PartyListItemWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler PartyListItemWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool PartyListItemWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

