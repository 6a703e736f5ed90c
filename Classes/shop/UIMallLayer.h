// The mall, with its recharge tab; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

// Read from "shangcheng.ccbi" (layout class "UIMallLayer"). Its goods and tabs wait for the shop
// subsystem and for its layout; it only remembers which tab was asked for.
class UIMallLayer : public engine::Layer {
public:
    static UIMallLayer* create();

    // Switches the mall to its recharge tab; the sender may be null.
    void onRechargeBtnClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    bool isOnRechargeTab() const { return m_rechargeTab; }

private:
    bool m_rechargeTab = false;
};

class UIMallLayerLoader : public engine::ClassLoader<UIMallLayerLoader, UIMallLayer, engine::LayerLoader> {};
