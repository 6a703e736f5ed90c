// An older recharge picker of eight fixed amounts; nothing in the game opens it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
}

// Binds its eight amount buttons and its close button by name; every amount orders through the order road.
// It swallows every touch that reaches it. Main thread only.
class RechargeWin : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    static RechargeWin* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void recharge(int amount);
    void close(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_100(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_300(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_500(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_1000(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_3000(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge_5000(engine::Ref* sender, engine::ControlEvent event);
    // Orders 1000, as the game always did, whatever its name says.
    void on_btn_Recharge_10000(engine::Ref* sender, engine::ControlEvent event);
    // Orders 2000.
    void on_btn_Recharge_20000(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_buttons[8];  // "btn_Recharge_100" .. "btn_Recharge_20000"
    engine::RefPtr<engine::ControlButton> m_close;       // "btn_Close"
};

class RechargeWinLoader : public engine::ClassLoader<RechargeWinLoader, RechargeWin, engine::LayerLoader> {};
