// The decoration shop of the second-generation decorate-mode bar.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIFitmentBuyLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    UIFitmentBuyLayer();
    ~UIFitmentBuyLayer() override;
    static UIFitmentBuyLayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UIFitmentBuyLayerLoader
    : public engine::ClassLoader<UIFitmentBuyLayerLoader, UIFitmentBuyLayer, engine::LayerLoader> {};
