// The newer hiring window of the five staff posts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIEmployLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static UIEmployLayer* create();

    // Its tag on the club scene.
    static constexpr int kTag = 994;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UIEmployLayerLoader : public engine::ClassLoader<UIEmployLayerLoader, UIEmployLayer, engine::LayerLoader> {};
