// The guides' spotlight: the screen darkened but for one target, a button laid over it and a hand on its top edge.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class LayerColor;
}

class GuideButton;

// One overlay lives at a time. It swallows every touch at priority -1; its button takes touches first
// (priority -2). The hand is a child of the running scene while the overlay is on stage. Main thread only.
class UIGuideLayer : public engine::Layer {
public:
    static constexpr unsigned char kShade = 110;
    static constexpr int kSpinnerTag = 1;
    static constexpr int kButtonPriority = -2;

    ~UIGuideLayer() override;
    // The live overlay, or a new one.
    static UIGuideLayer* create();
    // The live overlay, or null.
    static UIGuideLayer* current();
    bool init() override;
    // Registers at priority -1, swallowing, and puts the hand on the running scene (the layer's own
    // registration is not used).
    void onEnter() override;
    // Unregisters and takes the hand off the running scene.
    void onExit() override;
    // Advances the guide when any touch may; always claims.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void ccTouchEnd(engine::Touch*, engine::Event*) {}

    // The button's action: advances the guide while armed.
    void onGuideButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // Points at the target: the bands around it, the button over it, the hand on its top edge; without a
    // target, the loading spinner and no hand.
    void initWithNode(engine::Node* target);
    // The same, then the spinner goes unless kept.
    void initWithNode(engine::Node* target, bool keepSpinner);

    bool isArmed() const { return m_armed; }
    bool tapAnywhere = false;
    GuideButton* getButton() const { return m_button.get(); }
    engine::Node* getHand() const { return m_hand.get(); }
    engine::LayerColor* getBand(int i) const { return i >= 0 && i < 4 ? m_bands[i] : nullptr; }

private:
    void setArmed(bool armed);

    engine::RefPtr<GuideButton> m_button;  // a child, laid over the target
    engine::RefPtr<engine::Node> m_hand;   // on the running scene while the overlay is on stage
    engine::LayerColor* m_bands[4] = {};   // children: top, bottom, left, right
    bool m_armed = false;
};
