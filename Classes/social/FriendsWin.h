// The friends window, the player's friends in the shared frame; opened from the feature menu's friends button.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class FriendsWin : public BaseWin, public engine::NodeLoaderListener {
public:
    FriendsWin();  // selects help page 4 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static FriendsWin* create();
};

class FriendsWinLoader : public engine::ClassLoader<FriendsWinLoader, FriendsWin, engine::LayerLoader> {};
