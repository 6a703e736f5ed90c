// The party list window, inside the shared frame; opened from the feature menu's party button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class PartyListWin : public BaseWin {
public:
    PartyListWin();  // selects help page 9 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static PartyListWin* create();
};

class PartyListWinLoader : public engine::ClassLoader<PartyListWinLoader, PartyListWin, engine::LayerLoader> {};
