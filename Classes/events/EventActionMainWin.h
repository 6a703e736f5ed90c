// The older events window, inside the shared frame.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class EventActionMainWin : public TemplateWin {
public:
    EventActionMainWin();
    static EventActionMainWin* create();
};

class EventActionMainWinLoader
    : public engine::ClassLoader<EventActionMainWinLoader, EventActionMainWin, engine::LayerLoader> {};
