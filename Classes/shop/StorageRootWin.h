// The depot window: the player's items by kind, inside the shared frame.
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

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class StorageRootWinLoader : public engine::ClassLoader<StorageRootWinLoader, StorageRootWin, engine::LayerLoader> {};
