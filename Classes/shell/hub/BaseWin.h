// Base of the older layout windows: a layer with the layout reader's binding interfaces, each declining by default.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"

class BaseWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {};
