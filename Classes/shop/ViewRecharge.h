// The recharge window of gold packs; opened from the main screen's recharge and the frame's recharge buttons.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewRecharge : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static ViewRecharge* create();
};

class ViewRechargeLoader : public engine::ClassLoader<ViewRechargeLoader, ViewRecharge, engine::LayerLoader> {};
