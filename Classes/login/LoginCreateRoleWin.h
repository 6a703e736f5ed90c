// The character creation window of an account without a character.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class LoginCreateRoleWin : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static LoginCreateRoleWin* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    void onExit() override;

    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class LoginCreateRoleWinLoader
    : public engine::ClassLoader<LoginCreateRoleWinLoader, LoginCreateRoleWin, engine::LayerLoader> {};
