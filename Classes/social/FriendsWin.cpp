// The friends window: the player's friends as cells, inside the shared frame.
#include "social/FriendsWin.h"

#include "shell/hub/RootWin.h"

FriendsWin::FriendsWin() {
    RootWin::selectHelpPage(4);
}

void FriendsWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

FriendsWin* FriendsWin::create() { return engine::createAutoreleased<FriendsWin>(); }

engine::SEL_MenuHandler FriendsWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler FriendsWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool FriendsWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void FriendsWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

