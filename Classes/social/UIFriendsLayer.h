// The add-friends hub: import, search and recommended friends; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIFriendsLayer : public engine::Layer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver,
                       public engine::NodeLoaderListener {
public:
    static UIFriendsLayer* create();

    // Its tag in the friends window.
    static constexpr int kTag = 997;
};

class UIFriendsLayerLoader : public engine::ClassLoader<UIFriendsLayerLoader, UIFriendsLayer, engine::LayerLoader> {};
