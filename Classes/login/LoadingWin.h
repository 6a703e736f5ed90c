// The scene-change window, shown while the next scene loads; opened by the loading scene on every live scene change.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Scene;
}

class LoadingWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    LoadingWin();
    static LoadingWin* create();

    // Shows a random tip of the configuration ("" when there is none) in "lab_SmallHint".
    void initInfo();
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    // Keeps the next scene and plays the closing timeline "Quit Timeline".
    void loadingOver(engine::Scene* scene);
    // At the end of "Quit Timeline": leaves its parent, shows the kept scene and posts
    // "loadingwin_loadover"; other timelines change nothing.
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

private:
    engine::RefPtr<engine::LabelTTF> m_tip;  // "lab_SmallHint"
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Scene> m_nextScene;
    MemberBindings m_bindings;
};

class LoadingWinLoader : public engine::ClassLoader<LoadingWinLoader, LoadingWin, engine::LayerLoader> {};
