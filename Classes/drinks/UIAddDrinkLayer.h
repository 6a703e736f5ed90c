// The newer restock dialog: how many units of one open drink to buy.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIAddDrinkLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    UIAddDrinkLayer();
    ~UIAddDrinkLayer() override;
    static UIAddDrinkLayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UIAddDrinkLayerLoader
    : public engine::ClassLoader<UIAddDrinkLayerLoader, UIAddDrinkLayer, engine::LayerLoader> {};
