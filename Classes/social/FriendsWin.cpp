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
