// The carnival page of the activity window; built beside the live road, opened by nothing on it.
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
};

class UICarnivalLayerLoader
    : public engine::ClassLoader<UICarnivalLayerLoader, UICarnivalLayer, engine::LayerLoader> {};
