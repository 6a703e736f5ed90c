// The party list window, inside the shared frame.
#include "party/PartyListWin.h"

#include "shell/hub/RootWin.h"

PartyListWin::PartyListWin() {
    RootWin::selectHelpPage(9);
}

void PartyListWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

PartyListWin* PartyListWin::create() { return engine::createAutoreleased<PartyListWin>(); }
