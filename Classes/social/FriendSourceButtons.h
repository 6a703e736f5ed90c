// The buttons of the ways to new friends that both generations of the add-friends window have.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
}  // namespace engine

struct FriendSourceButtons {
    // The layout names of the two buttons.
    struct Names {
        const char* recommend;  // the players the server recommends
        const char* phone;      // the phone's contacts
    };

    engine::RefPtr<engine::ControlButton> recommend;
    engine::RefPtr<engine::ControlButton> phone;

    // A binding table of the two, for the window to add its own to.
    MemberBindings bind(const Names& names);
};
