// An older recharge picker of eight fixed amounts; nothing in the game opens it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shop/RechargePicker.h"

namespace engine {
class ControlButton;
}

// Binds its eight amount buttons and its close button by name; every amount orders through the order road.
class RechargeWin : public RechargePicker {
public:
    RechargeWin();
    static RechargeWin* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_buttons[kAmounts];  // "btn_Recharge_100" .. "btn_Recharge_20000"
    engine::RefPtr<engine::ControlButton> m_close;              // "btn_Close"
};

class RechargeWinLoader : public engine::ClassLoader<RechargeWinLoader, RechargeWin, engine::LayerLoader> {};
