// The three looks of an event page's claim button: claimable, claimed and pending.
#pragma once

#include "engine/core/Selectors.h"

namespace engine {
class ControlButton;
class Ref;
}  // namespace engine

class ClaimButtonLook {
public:
    static constexpr const char* kClaimable = "btn_Get_Reward_1.png";
    static constexpr const char* kPending = "btn_Get_Reward_2.png";
    static constexpr const char* kClaimed = "btn_Has_Get_Reward_2.png";

    // Enabled, the claimable picture for the normal state, the handler for touch-up-inside.
    static void claimable(engine::ControlButton* button, engine::Ref* target, engine::SEL_CCControlHandler handler);
    // Disabled, the claimed picture for the disabled state.
    static void claimed(engine::ControlButton* button);
    // The pending picture for the state (1 normal, 4 disabled); enabled with the handler, or disabled.
    static void pending(engine::ControlButton* button, int state, bool enabled, engine::Ref* target = nullptr,
                        engine::SEL_CCControlHandler handler = nullptr);
};
