// The looping can-do effect the main screen puts on a button with a reward waiting.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

// Read from "cell_EventEffectCanDo.ccbi" (layout class "CellEventEffectCanDoLayer"); its animation lives in
// the layout. It binds nothing.
class EventEffect : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_EventEffectCanDo.ccbi";
    static constexpr const char* kClassName = "CellEventEffectCanDoLayer";

    static EventEffect* create();
};

class EventEffectLoader : public engine::ClassLoader<EventEffectLoader, EventEffect, engine::LayerLoader> {};
