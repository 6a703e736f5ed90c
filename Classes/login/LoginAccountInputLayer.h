// The older account-input window; its live part opens the character creation window.
#pragma once

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class LoginAccountInputLayer : public engine::Layer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver,
                               public engine::NodeLoaderListener,
                               public engine::AnimationManagerDelegate {
public:
    static LoginAccountInputLayer* create();

    // Reads "frm_LoginCreateCharacter.ccbi" with the character creation window's loader under the
    // class name "LoginCreateCharacterLayer" and adds the window to the running scene.
    static void ShowLoginCreateCharacterLayer();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;
};

class LoginAccountInputLayerLoader
    : public engine::ClassLoader<LoginAccountInputLayerLoader, LoginAccountInputLayer, engine::LayerLoader> {};
