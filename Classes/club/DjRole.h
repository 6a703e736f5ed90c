// The DJ figure at a DJ desk: post 1, "DJ_BTN".
#pragma once

#include <string>

#include "club/StaffNPC.h"

class DjRole : public StaffNPC {
public:
    static constexpr StaffNPCRow kRow{1, "DJ_BTN", "djdjx", "btn_DJ_Effect_1.png", 2002, 0.6f, false, true};

    DjRole() : StaffNPC(kRow) {}
    // A DJ of that look (autoreleased); null only when it cannot be made.
    static DjRole* create(const std::string& layout);
    bool init(const std::string& layout);

    // The name, moved to the head; facing -1 on mirrored furniture turns the name, countdown and banner
    // back (call after addRewardTime) and is kept for the reward button.
    void setNameLabel(const std::string& text, int facing);
    int getFacing() const { return m_facing; }

protected:
    float buttonFacing() const override { return static_cast<float>(m_facing); }

private:
    int m_facing = 1;
};
