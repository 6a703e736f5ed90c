// The older drinks window: a grid of the club's drinks of one type, inside the shared frame.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class DrinksWin : public BaseWin, public engine::NodeLoaderListener {
public:
    DrinksWin();  // selects help page 0 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static DrinksWin* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class DrinksWinLoader : public engine::ClassLoader<DrinksWinLoader, DrinksWin, engine::LayerLoader> {};
