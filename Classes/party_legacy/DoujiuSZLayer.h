// The dice cup of the drinking dice game: shaken, then opened on the player's own dice.
#pragma once

#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

class DoujiuDelegate;

// Read from "doujiu_sz.ccbi" (layout class "DoujiuSZLayer"). The tray's children 101, 102, ... are the faces.
class DoujiuSZLayer : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLayoutFile = "doujiu_sz.ccbi";
    static constexpr const char* kClassName = "DoujiuSZLayer";
    static constexpr int kFirstDieTag = 101;

    static DoujiuSZLayer* create();
    ~DoujiuSZLayer() override;

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    // The dice window the cup sits in; it is told when the cup has opened.
    void setDiceWindow(DoujiuDelegate* window) { m_window = window; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void actionShake();
    void openSz(engine::Array* dice);
    void completedAnimationSequenceNamed(const char* name) override;

    // The picture of a die value, or "" when the value is not one of "1" to "6".
    static std::string faceFrame(const char* format, const std::string& value);

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::Sprite> m_tray;
    DoujiuDelegate* m_window = nullptr;
};

class DoujiuSZLayerLoader : public engine::ClassLoader<DoujiuSZLayerLoader, DoujiuSZLayer, engine::LayerLoader> {};
