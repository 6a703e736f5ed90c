// The customer-service page of the options window.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UISetCsLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static UISetCsLayer* create();

    // Touches on: a targeted handler at priority 1 that does not swallow and claims every touch.
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UISetCsLayerLoader : public engine::ClassLoader<UISetCsLayerLoader, UISetCsLayer, engine::LayerLoader> {};
