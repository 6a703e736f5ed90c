// The older count tips' plus and minus buttons.
#include "shop/HeldCountButtons.h"

#include "engine/ui/ControlButton.h"

MemberBindings HeldCountButtons::bind() {
    MemberBindings table;
    table.add("btn_NumberAdd", add).add("btn_NumberReduce", reduce);
    return table;
}

void HeldCountButtons::step(float dt, float& addHeld, float& reduceHeld, const std::function<void()>& onAdd,
                            const std::function<void()>& onReduce) const {
    if (add && add->isPushed()) {
        addHeld += dt;
        if (addHeld < kHoldDelay) return;
        onAdd();
    } else {
        addHeld = 0;
    }
    if (reduce && reduce->isPushed()) {
        reduceHeld += dt;
        if (reduceHeld < kHoldDelay) return;
        onReduce();
    } else {
        reduceHeld = 0;
    }
}
