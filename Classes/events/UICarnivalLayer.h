// The carnival page of the activity window.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UICarnivalLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static UICarnivalLayer* create();

    // Shows the tip bubble with the text at the child of the given tag.
    void showTips(const std::string& text, int index);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UICarnivalLayerLoader
    : public engine::ClassLoader<UICarnivalLayerLoader, UICarnivalLayer, engine::LayerLoader> {};
