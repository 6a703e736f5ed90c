// The scene-change window: shown while the next scene loads, then plays its exit and switches.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Scene;
}

class LoadingWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static LoadingWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // Keeps the next scene and plays the closing timeline "Quit Timeline".
    void loadingOver(engine::Scene* scene);
    // At the end of "Quit Timeline": leaves its parent, shows the kept scene and posts
    // "loadingwin_loadover"; other timelines change nothing.
    void completedAnimationSequenceNamed(const char* name) override;
    void onExit() override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Scene> m_nextScene;
};

class LoadingWinLoader : public engine::ClassLoader<LoadingWinLoader, LoadingWin, engine::LayerLoader> {};
