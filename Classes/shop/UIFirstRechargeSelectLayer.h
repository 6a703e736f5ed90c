// The first-recharge offer's amount picker; opened inside the offer by its action button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "huodong2_chongzhi_xuanze.ccbi" (class "UIFirstRechargeSelectLayer") into the offer. Eight
// amounts by handler (the names are not the amounts); choosing one orders it and closes the offer with the
// picker, while the picker's close button closes the picker only. It swallows every touch that reaches it.
// Main thread only.
class UIFirstRechargeSelectLayer : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    static UIFirstRechargeSelectLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void recharge(int amount);
    void on10BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on50BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on100BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on500BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on1000BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on3000BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on5000BtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void on8888BtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class UIFirstRechargeSelectLayerLoader
    : public engine::ClassLoader<UIFirstRechargeSelectLayerLoader, UIFirstRechargeSelectLayer, engine::LayerLoader> {};
