// The wardrobe: the player's outfits, inside the shared frame; opened from the feature menu's clothing button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ClothingWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    ClothingWin();  // selects help page 8 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static ClothingWin* create();
};

class ClothingWinLoader : public engine::ClassLoader<ClothingWinLoader, ClothingWin, engine::LayerLoader> {};
