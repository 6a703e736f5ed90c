// The main screen's panel of feature buttons, inside the shared frame.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewMainMenu : public engine::Layer,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::AnimationManagerDelegate {
public:
    static ViewMainMenu* create();

    void onEnter() override;
    void onExit() override;
    // "open_menu_button": re-checks the level-locked buttons against the own player's level.
    void initViewButton(engine::Ref* object);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
};

class ViewMainMenuLoader : public engine::ClassLoader<ViewMainMenuLoader, ViewMainMenu, engine::LayerLoader> {};
