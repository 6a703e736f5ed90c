// The own-account login window: server, remembered account and the way to log in or register.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "login/GateInfo.h"
#include "shell/hub/TemplateWin.h"

class LoginMainWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static LoginMainWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // Adds the update panel when the gate result lists packs to download (null: none) and shows the server.
    void setGateInfo(GateInfo* info);
    // The gate result handed over, or null.
    GateInfo* getGateInfo() const { return m_gateInfo.get(); }
    void onExit() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<GateInfo> m_gateInfo;
};

class LoginMainWinLoader : public engine::ClassLoader<LoginMainWinLoader, LoginMainWin, engine::LayerLoader> {};
