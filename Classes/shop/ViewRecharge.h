// The older recharge window: eight amounts of gold to order through the channel platform; opened by Global::showRecharge (the main screen's recharge button, the frame's, the older VIP window's, "MsgCommand_TOCASH").
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/ShopModalWin.h"

// Read from "frm_Recharge.ccbi" (class "RecharseLayer") onto the club. The eight amount buttons carry the
// tags 1 to 8 and share one handler; the window stays after an order. Main thread only.
class ViewRecharge : public ShopModalWin {
public:
    static constexpr const char* kLayoutFile = "frm_Recharge.ccbi";
    static constexpr const char* kClassName = "RecharseLayer";
    // The amount of the button of the tag (1 to 8), or 0 for any other tag.
    static int amountOfTag(int tag);

    static ViewRecharge* create();

    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_Recharge": orders the amount of the sender's tag.
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void recharge(int amount);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class ViewRechargeLoader : public engine::ClassLoader<ViewRechargeLoader, ViewRecharge, engine::LayerLoader> {};
