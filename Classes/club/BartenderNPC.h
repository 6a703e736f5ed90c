// The bartender figure behind a bar: post 2, "BARTENDER_BTN".
#pragma once

#include <string>

#include "club/StaffNPC.h"

class BartenderNPC : public StaffNPC {
public:
    static constexpr StaffNPCRow kRow{2, "BARTENDER_BTN", "tj1x", "btn_Winer_Effect_1.png", 2001, 1.0f, false, true};

    BartenderNPC() : StaffNPC(kRow) {}
    // A bartender of that look (autoreleased); null only when it cannot be made.
    static BartenderNPC* create(const std::string& layout);
    bool init(const std::string& layout);

    // The name, moved to the head; facing -1 on mirrored furniture turns the name, countdown and banner
    // back (call after addRewardTime) and is kept for the reward button.
    void setNameLabel(const std::string& text, int facing);
    // The name label's text.
    std::string getNameLabel() const;
    int getFacing() const { return m_facing; }

protected:
    float buttonFacing() const override { return static_cast<float>(m_facing); }

private:
    int m_facing = 1;
};
