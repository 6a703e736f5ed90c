// The start logo window, then the gate-connect scene; opened at start-up or after the channel splash.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Scene;
}

class LogoWin : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "frm_LoginHeader.ccbi";
    static constexpr const char* kClassName = "LoginHeaderLayer";

    static LogoWin* create();

    // A new scene holding the logo window read from its layout, its timeline playing.
    static engine::Scene* createScene();
    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // The end of the first timeline, whatever its name: the gate-connect scene replaces the logo and the
    // configuration is queued.
    void completedAnimationSequenceNamed(const char* name) override;
    void onExit() override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    bool m_leaving = false;
};

class LogoWinLoader : public engine::ClassLoader<LogoWinLoader, LogoWin, engine::LayerLoader> {};
