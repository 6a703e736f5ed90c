// The older drinks window: a grid of the club's drinks of one type, inside the shared frame.
#include "drinks/DrinksWin.h"

DrinksWin::DrinksWin() {
    // Help page 0 of the shared frame: waits for Help and RootWin.
}

DrinksWin* DrinksWin::create() { return engine::createAutoreleased<DrinksWin>(); }

engine::SEL_MenuHandler DrinksWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler DrinksWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool DrinksWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void DrinksWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

