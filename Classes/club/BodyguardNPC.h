// The security guard figure at the door: post 4, "BAOAN_BTN".
#pragma once

#include <string>

#include "club/StaffNPC.h"

class BodyguardNPC : public StaffNPC {
public:
    static constexpr StaffNPCRow kRow{4, "BAOAN_BTN", "zlx", "btn_Security_Effect_1.png", 2001, 0.6f, true, false};

    BodyguardNPC() : StaffNPC(kRow) {}
    // A guard, named "保安" until told otherwise, of that look (autoreleased); null only when it cannot be made.
    static BodyguardNPC* create(const std::string& layout);
    bool init(const std::string& layout);
    static constexpr const char* kDefaultName = "保安";
    static constexpr const char* kTapPicture = "gy_054.png";

    // The name, moved to the head.
    void setNameLabel(const std::string& text);
    // Own club only: the guard's tap area is a visible button over the head.
    void addBtn() override;
};
