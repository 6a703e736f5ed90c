// The recharge window: the gold packs to order through the channel platform.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewRecharge : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static ViewRecharge* create();
};

class ViewRechargeLoader : public engine::ClassLoader<ViewRechargeLoader, ViewRecharge, engine::LayerLoader> {};
