// The older events window, inside the shared frame; opened from the main screen's heart button and the feature menu.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class EventActionMainWin : public TemplateWin {
public:
    EventActionMainWin();  // selects help page 11 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static EventActionMainWin* create();
};

class EventActionMainWinLoader
    : public engine::ClassLoader<EventActionMainWinLoader, EventActionMainWin, engine::LayerLoader> {};
