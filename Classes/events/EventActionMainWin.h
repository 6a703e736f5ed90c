// The older events window, inside the shared frame.
#pragma once

#include "engine/NodeLoader.h"
#include "shell/TemplateWin.h"

class EventActionMainWin : public TemplateWin {
public:
    EventActionMainWin();
    static EventActionMainWin* create();
};

class EventActionMainWinLoader : public engine::ClassLoader<EventActionMainWin, engine::LayerLoader> {
public:
    static EventActionMainWinLoader* loader();
};
