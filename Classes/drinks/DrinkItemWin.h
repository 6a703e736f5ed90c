// One cell of the older drinks window: a drink with its prices, stock and lock.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class DrinkItemWin : public BaseWin {
public:
    static DrinkItemWin* create();

    // Shows the lock of a drink not yet open by its row's type.
    void setDrinkState();
    // A tap on the cell opens the drink's info tip.
    void on_btn_WineItem(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class DrinkItemWinLoader : public engine::ClassLoader<DrinkItemWinLoader, DrinkItemWin, engine::LayerLoader> {};
