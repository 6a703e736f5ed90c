// The tip of an item in the depot: use, sell or give it; nothing on the live road opens it yet.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class StorageItemTip : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static StorageItemTip* create();

    // Opens the sell box of the item.
    void onSellBtnClicked(engine::Ref* sender, engine::ControlEvent event);
};

class StorageItemTipLoader : public engine::ClassLoader<StorageItemTipLoader, StorageItemTip, engine::LayerLoader> {};
