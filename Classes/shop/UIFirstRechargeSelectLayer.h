// The first-recharge offer's amount picker; opened inside the offer by its action button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shop/RechargePicker.h"

// Read from "huodong2_chongzhi_xuanze.ccbi" (class "UIFirstRechargeSelectLayer") into the offer. Eight
// amounts by handler (the names are not the amounts); choosing one orders it and closes the offer with the
// picker, while the picker's close button closes the picker only. Main thread only.
class UIFirstRechargeSelectLayer : public RechargePicker {
public:
    UIFirstRechargeSelectLayer();
    static UIFirstRechargeSelectLayer* create();

    void recharge(int amount) override;
};

class UIFirstRechargeSelectLayerLoader
    : public engine::ClassLoader<UIFirstRechargeSelectLayerLoader, UIFirstRechargeSelectLayer, engine::LayerLoader> {};
