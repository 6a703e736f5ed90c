// The lead dancer figure on a dance floor: post 5, "DANCE_BTN"; turns every 4 s.
#pragma once

#include <string>

#include "club/StaffNPC.h"

class DancerNPC : public StaffNPC {
public:
    static constexpr StaffNPCRow kRow{5, "DANCE_BTN", "tw2x", "btn_Dancer_Effect_1.png", 2001, 0.6f, true, false};

    DancerNPC() : StaffNPC(kRow) {}
    // A dancer of that look (autoreleased); null only when it cannot be made.
    static DancerNPC* create(const std::string& layout);
    bool init(const std::string& layout);
    static constexpr float kTurnInterval = 4.0f;

    // The name, moved to the head.
    void setNameLabel(const std::string& text);
    // One dance turn: steps 0 to 3 run "tw2x" facing -1, "tw2x" 1, "tw2s" 1, "tw2s" -1; the dancer turns
    // and its texts, outline and reward button turn with it so they still read unmirrored.
    void dancerUpdate(float dt);
    float getFacing() const { return m_facing; }
    int getStep() const { return m_step; }

protected:
    float buttonFacing() const override { return m_facing; }

private:
    float m_facing = 1.0f;
    int m_step = 0;
};
