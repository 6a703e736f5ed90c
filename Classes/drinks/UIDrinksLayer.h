// The newer drinks window: the club's drinks of one kind under three tabs.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIDrinksLayer : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public engine::NodeLoaderListener {
public:
    UIDrinksLayer();
    ~UIDrinksLayer() override;
    static UIDrinksLayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class UIDrinksLayerLoader : public engine::ClassLoader<UIDrinksLayerLoader, UIDrinksLayer, engine::LayerLoader> {};
