// The own-account login window: server, remembered account and the way to log in or register.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class GateInfo;

class LoginMainWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static LoginMainWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // Adds the update panel when the gate result lists packs to download (null: none) and shows the server.
    void setGateInfo(GateInfo* info);
    void onExit() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class LoginMainWinLoader : public engine::ClassLoader<LoginMainWinLoader, LoginMainWin, engine::LayerLoader> {};
