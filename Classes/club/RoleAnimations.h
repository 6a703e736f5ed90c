// The layer class of animated figure layouts ("RoleAnimations"); it resolves no handlers.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class RoleAnimations : public engine::Layer, public engine::SelectorResolver {
public:
    static RoleAnimations* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class RoleLoader : public engine::ClassLoader<RoleLoader, RoleAnimations, engine::LayerLoader> {};
