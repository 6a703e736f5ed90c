// The month's daily sign-in window, inside the shared frame; opened from the main screen's check-in button.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

// Read from "evt_LoginReward.ccbi" (layout class "EventLoginRewardLayer"). Its day cells and sign-in
// buttons wait for the month's sign-in records and for its layout.
class LoginRewardMainWin : public TemplateWin {
public:
    static LoginRewardMainWin* create();
};

class LoginRewardMainWinLoader
    : public engine::ClassLoader<LoginRewardMainWinLoader, LoginRewardMainWin, engine::LayerLoader> {};
