// The mall's recharge tab: eight amounts of gold to order through the channel platform; read by the mall when it shows its recharge tab.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// The mall tab's amounts by button tag 1 to 8; the eighth is 3000 here, 2000 in the older window.
extern const int m_charge[8];

// Read from "shangcheng_cz.ccbi" (class "UIMallCZLayer") as the mall's page tagged 31. The eight amount
// buttons carry the tags 1 to 8 and share one handler; the page stays after an order. Main thread only.
class UIMallPayLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangcheng_cz.ccbi";
    static constexpr const char* kClassName = "UIMallCZLayer";
    static constexpr int kPageTag = 31;

    static UIMallPayLayer* create();

    // "onPayClicked": orders the amount of the sender's tag.
    void onPayClicked(engine::Ref* sender, engine::ControlEvent event);
    void setCharge(int amount) { m_amount = amount; }
    int getCharge() const { return m_amount; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    int m_amount = 0;
};

class UIMallPayLayerLoader : public engine::ClassLoader<UIMallPayLayerLoader, UIMallPayLayer, engine::LayerLoader> {};
