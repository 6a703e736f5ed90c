// The lead dancer figure on a dance floor: post 5, "DANCE_BTN"; turns every 4 s.
#include "club/DancerNPC.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/RenderTexture.h"

DancerNPC* DancerNPC::create(const std::string& layout) { return engine::createAutoreleased<DancerNPC>(layout); }

bool DancerNPC::init(const std::string& layout) {
    if (!initFigure(layout, kRow.idleSequence)) return false;
    schedule(schedule_selector(DancerNPC::dancerUpdate), kTurnInterval);
    return true;
}

void DancerNPC::setNameLabel(const std::string& text) {
    if (engine::Node* head = getHead(); head && m_nameLabel) m_nameLabel->setPosition(head->getPosition());
    showName(text);
    // A name given between two turns reads unmirrored at once.
    mirrorTexts(m_facing, true);
}

void DancerNPC::dancerUpdate(float) {
    if (m_step > 3) m_step = 0;
    static constexpr struct {
        const char* sequence;
        float facing;
    } kTurns[] = {{"tw2x", -1}, {"tw2x", 1}, {"tw2s", 1}, {"tw2s", -1}};
    const auto& turn = kTurns[m_step];
    if (m_manager) m_manager->runAnimationsForSequenceNamed(turn.sequence);
    setScaleX(turn.facing);
    m_facing = turn.facing;
    mirrorTexts(turn.facing, true);
    // Every pre-drawn text image of the name, not only the one the name label made.
    for (engine::Node* child : getChildren())
        if (dynamic_cast<engine::RenderTexture*>(child) && child->getTag() == kNameTag + 1000)
            child->setScaleX(turn.facing);
    ++m_step;
}
