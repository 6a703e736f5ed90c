// One flying item icon ("hint_Item.ccbi", class name "HintItemLayer"): shows the icon, flies, then goes.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class FiniteTimeAction;
}

class ActionCell : public TemplateWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "hint_Item.ccbi";
    static constexpr const char* kClassName = "HintItemLayer";

    static ActionCell* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char*) override {}

    // Keeps the layout's animation manager until the cell leaves the scene.
    void setAnimationManager(engine::AnimationManager* manager);
    // Shows the named frame in "img_Icon", then runs the action and removes the cell.
    void setIconInfo(const std::string& iconName, engine::FiniteTimeAction* action);
    void completeCallback(engine::Node* node);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Sprite> m_icon;  // "img_Icon"
};

class ActionCellLoader : public engine::ClassLoader<ActionCellLoader, ActionCell, engine::LayerLoader> {};
