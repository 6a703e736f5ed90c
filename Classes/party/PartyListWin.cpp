// The party list window, inside the shared frame.
#include "party/PartyListWin.h"

PartyListWin::PartyListWin() {
    // Help page 9 of the shared frame: waits for Help and RootWin.
}

PartyListWin* PartyListWin::create() { return engine::createAutoreleased<PartyListWin>(); }

engine::SEL_MenuHandler PartyListWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler PartyListWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool PartyListWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

