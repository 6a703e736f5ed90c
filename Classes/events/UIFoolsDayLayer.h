// The April Fools' draw: a flag hops over fifteen markers for twenty steps and always lands on marker 10.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "huodong4_yurenjie.ccbi" (layout class "UIFoolsDayLayer"). The markers are the children tagged
// 0 to 14 of the panel's child tagged 101. One step every 0.4 s while the draw runs.
class UIFoolsDayLayer : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong4_yurenjie.ccbi";
    static constexpr const char* kClassName = "UIFoolsDayLayer";
    static constexpr int kMarkersTag = 101;
    static constexpr int kMarkers = 15;
    static constexpr int kLanding = 10;
    static constexpr int kSteps = 20;
    static constexpr float kStepSeconds = 0.4f;

    static UIFoolsDayLayer* create();
    void onEnter() override;
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void step(float dt);

    bool isRunning() const { return m_running; }
    int getCounter() const { return m_counter; }
    engine::Sprite* getFlag() const { return m_flag.get(); }
    engine::Sprite* getMovingFlag() const { return m_moving.get(); }
    // Marker n's position, or the origin when it is missing.
    engine::Point markerPosition(int n) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    bool m_running = false;
    int m_counter = 0;
    int m_landing = kLanding;
    engine::RefPtr<engine::LabelTTF> m_cards;        // "m_pCardCountLabel"
    engine::RefPtr<engine::Sprite> m_flag;           // "m_pFlagSprite"
    engine::RefPtr<engine::Sprite> m_moving;         // "m_pFlagAnimationSprite"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
};

class UIFoolsDayLayerLoader : public engine::ClassLoader<UIFoolsDayLayerLoader, UIFoolsDayLayer, engine::LayerLoader> {
};
