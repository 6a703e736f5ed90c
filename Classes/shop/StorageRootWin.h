// The depot window: the player's items by kind, inside the shared frame; opened from the feature menu's depot button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/RefreshItem.h"

class StorageRootWin : public engine::Layer,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::NodeLoaderListener,
                       public RefreshItem {
public:
    StorageRootWin();  // selects help page 2 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static StorageRootWin* create();

    // The owned items changed: the cells are built again.
    void replaceItemCallBack() override;
};

class StorageRootWinLoader : public engine::ClassLoader<StorageRootWinLoader, StorageRootWin, engine::LayerLoader> {};
