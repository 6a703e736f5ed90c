// The friends window: the player's friends as cells, inside the shared frame.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class FriendsWin : public BaseWin, public engine::NodeLoaderListener {
public:
    FriendsWin();  // selects help page 4 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static FriendsWin* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class FriendsWinLoader : public engine::ClassLoader<FriendsWinLoader, FriendsWin, engine::LayerLoader> {};
