// The wardrobe: the player's outfits, inside the shared frame.
#pragma once

#include "engine/Layer.h"
#include "engine/LayoutInterfaces.h"
#include "engine/NodeLoader.h"

class ClothingWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    ClothingWin();
    static ClothingWin* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class ClothingWinLoader : public engine::ClassLoader<ClothingWin, engine::LayerLoader> {
public:
    static ClothingWinLoader* loader();
};
