// The hire window: the club's five staff posts, inside the shared frame.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class HireWin : public TemplateWin {
public:
    HireWin();  // selects help page 5 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static HireWin* create();
};

class HireWinLoader : public engine::ClassLoader<HireWinLoader, HireWin, engine::LayerLoader> {};
