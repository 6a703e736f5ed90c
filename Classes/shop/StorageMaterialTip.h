// The tip of a material in the depot; nothing on the live road opens it yet.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class StorageMaterialTip : public engine::Layer,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static StorageMaterialTip* create();

    // Opens the sell box of the material.
    void onSellButtonClicked(engine::Ref* sender, engine::ControlEvent event);
};

class StorageMaterialTipLoader
    : public engine::ClassLoader<StorageMaterialTipLoader, StorageMaterialTip, engine::LayerLoader> {};
