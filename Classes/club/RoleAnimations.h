// The layer class of animated figure layouts ("RoleAnimations"); it resolves no handlers.
#pragma once

#include "engine/Layer.h"
#include "engine/LayoutInterfaces.h"
#include "engine/NodeLoader.h"

class RoleAnimations : public engine::Layer, public engine::SelectorResolver {
public:
    static RoleAnimations* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class RoleLoader : public engine::ClassLoader<RoleAnimations, engine::LayerLoader> {
public:
    static RoleLoader* loader();
};
