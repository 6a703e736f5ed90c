// The plus and minus buttons of the older count tips (the depot's sell box, the store's buy tip): the
// same layout names and handler names in both layouts, and a held button that steps once a frame.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
}  // namespace engine

// Main thread only; a null button counts as not held.
struct HeldCountButtons {
    // Seconds a button is held before it steps.
    static constexpr float kHoldDelay = 0.6f;

    engine::RefPtr<engine::ControlButton> add;     // "btn_NumberAdd"
    engine::RefPtr<engine::ControlButton> reduce;  // "btn_NumberReduce"

    // A binding table holding the two buttons; the tip adds its own members to it.
    MemberBindings bind();
    // One frame of holding: a button held for the delay or longer steps once; while the plus button is
    // held below the delay the minus button is not looked at in this frame. A button let go starts again.
    void step(float dt, float& addHeld, float& reduceHeld, const std::function<void()>& onAdd,
              const std::function<void()>& onReduce) const;

    // The tip's handler by its layout name: "on_btn_NumberAdd", "on_btn_NumberReduce" or "on_btn_BuyItem".
    template <class W>
    using Handler = void (W::*)(engine::Ref*, engine::ControlEvent);
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* selector, Handler<W> onAdd, Handler<W> onReduce,
                                                Handler<W> onBuy) {
        using Sel = engine::SEL_CCControlHandler;
        return resolveHandler<Sel>(selector, {{"on_btn_NumberAdd", static_cast<Sel>(onAdd)},
                                              {"on_btn_NumberReduce", static_cast<Sel>(onReduce)},
                                              {"on_btn_BuyItem", static_cast<Sel>(onBuy)}});
    }
};
