// The layer class of animated parts in item skin layouts; it binds nothing.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

class ItemAnimationLayer : public engine::Layer, public engine::SelectorResolver {
public:
    static ItemAnimationLayer* create();
};

class ItemAnimationsLoader : public engine::ClassLoader<ItemAnimationsLoader, ItemAnimationLayer, engine::LayerLoader> {
};
