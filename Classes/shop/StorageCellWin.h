// One cell of the depot: an owned item or material and its tip; the live depot lays out none yet.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class StorageCellWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static StorageCellWin* create();

    // Opens the tip of the cell's item.
    void createItemTip();
    // Opens the tip of the cell's material.
    void createMaterialTip();
};

class StorageCellWinLoader : public engine::ClassLoader<StorageCellWinLoader, StorageCellWin, engine::LayerLoader> {};
