// The add-friends hub: import, search and the recommended friends.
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

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class UIFriendsLayerLoader : public engine::ClassLoader<UIFriendsLayerLoader, UIFriendsLayer, engine::LayerLoader> {};
