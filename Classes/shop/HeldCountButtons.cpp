// The older count tips' plus and minus buttons.
#include "shop/HeldCountButtons.h"

#include "engine/ui/ControlButton.h"

namespace {

// One button's frame; false while it is held below the delay, which ends the frame there.
bool stepOne(const engine::ControlButton* button, float dt, float& held, const std::function<void()>& onStep) {
    if (!button || !button->isPushed()) {
        held = 0;
        return true;
    }
    held += dt;
    if (held < HeldCountButtons::kHoldDelay) return false;
    onStep();
    return true;
}

}  // namespace

MemberBindings HeldCountButtons::bind() {
    MemberBindings table;
    table.add("btn_NumberAdd", add).add("btn_NumberReduce", reduce);
    return table;
}

void HeldCountButtons::step(float dt, float& addHeld, float& reduceHeld, const std::function<void()>& onAdd,
                            const std::function<void()>& onReduce) const {
    if (stepOne(add.get(), dt, addHeld, onAdd)) stepOne(reduce.get(), dt, reduceHeld, onReduce);
}
