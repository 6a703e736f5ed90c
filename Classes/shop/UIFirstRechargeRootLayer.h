// The first-recharge offer; opened from the second main screen's first-recharge button, which the live road never shows.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "huodong2_chongzhi.ccbi" (class "UIFirstRechargeRootLayer"). Its one action opens the amount
// picker inside it; an amount chosen there closes both. It swallows every touch that reaches it. Main
// thread only.
class UIFirstRechargeRootLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_chongzhi.ccbi";
    static constexpr const char* kClassName = "UIFirstRechargeRootLayer";
    static constexpr const char* kPickerFile = "huodong2_chongzhi_xuanze.ccbi";
    static constexpr const char* kPickerClass = "UIFirstRechargeSelectLayer";
    static constexpr int kTouchPriority = 1;

    static UIFirstRechargeRootLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Opens the amount picker as a child of this offer.
    void onClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class UIFirstRechargeRootLayerLoader
    : public engine::ClassLoader<UIFirstRechargeRootLayerLoader, UIFirstRechargeRootLayer, engine::LayerLoader> {};
