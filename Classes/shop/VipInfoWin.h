// The older VIP window: the privileges of each VIP level; opened from the main screen's VIP button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

// Read from "frm_VIP.ccbi" (layout class "VIPLayer") on the main screen. Its pages wait for the VIP
// subsystem and for its layout.
class VipInfoWin : public engine::Layer {
public:
    static VipInfoWin* create();
};

class VipInfoWinLoader : public engine::ClassLoader<VipInfoWinLoader, VipInfoWin, engine::LayerLoader> {};
