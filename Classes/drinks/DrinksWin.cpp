// The older drinks window: a grid of the club's drinks of one type, inside the shared frame.
#include "drinks/DrinksWin.h"

#include "shell/hub/RootWin.h"

DrinksWin::DrinksWin() {
    RootWin::selectHelpPage(0);
}

void DrinksWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

DrinksWin* DrinksWin::create() { return engine::createAutoreleased<DrinksWin>(); }

engine::SEL_MenuHandler DrinksWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler DrinksWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool DrinksWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void DrinksWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

