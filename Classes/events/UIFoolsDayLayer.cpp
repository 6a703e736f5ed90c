// The April Fools' draw.
#include "events/UIFoolsDayLayer.h"

#include "engine/core/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

// Plays the draw from one repeating timer that starts when the panel enters and ticks on whether
// or not a draw runs. A click only raises m_running and swaps the resting flag for the moving one;
// step then does the rest, tick by tick. Random numbers choose the hops along the way, while the
// end position comes from m_landing alone.
UIFoolsDayLayer* UIFoolsDayLayer::create() { return engine::createAutoreleased<UIFoolsDayLayer>(); }

void UIFoolsDayLayer::onEnter() {
    SeasonalPanel::onEnter();
    if (m_moving) m_moving->setVisible(false);
    schedule(schedule_selector(UIFoolsDayLayer::step), kStepSeconds);
}

engine::Point UIFoolsDayLayer::markerPosition(int n) const {
    engine::Node* markers = getChildByTag(kMarkersTag);
    engine::Node* marker = markers ? markers->getChildByTag(n) : nullptr;
    return marker ? marker->getPosition() : engine::Point(0, 0);
}

void UIFoolsDayLayer::onClicked(engine::Ref*, engine::ControlEvent) {
    // A click during a draw is ignored, so the running count and the sprites are not disturbed.
    if (m_running) return;
    m_running = true;
    if (m_moving) m_moving->setVisible(true);
    if (m_flag) m_flag->setVisible(false);
}

void UIFoolsDayLayer::step(float) {
    if (!m_running) return;
    // Ticks 1 to 19 hop to a random marker and return; tick 20 falls through and lands. At 0.4 s a
    // tick a draw lasts about 8 s.
    ++m_counter;
    if (m_counter < kSteps) {
        if (m_moving) m_moving->setPosition(markerPosition(static_cast<int>(engine::Random::next() % kMarkers)));
        return;
    }
    // Both are reset here so that the next click starts a full draw of twenty ticks.
    m_counter = 0;
    m_running = false;
    const engine::Point landing = markerPosition(m_landing);
    if (m_moving) {
        m_moving->setPosition(landing);
        m_moving->setVisible(false);
    }
    if (m_flag) {
        m_flag->setVisible(true);
        m_flag->setPosition(landing);
    }
}

engine::SEL_CCControlHandler UIFoolsDayLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClicked", cccontrol_selector(UIFoolsDayLayer::onClicked)}});
}

bool UIFoolsDayLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pCardCountLabel", m_cards)
                            .add("m_pFlagSprite", m_flag)
                            .add("m_pFlagAnimationSprite", m_moving)
                            .add("m_pButton", m_button),
                        memberName, node);
}
