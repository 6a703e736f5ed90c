// Base of both generations of the recharge amount picker.
#include "shop/RechargePicker.h"

#include "data/PlayerLogic.h"
#include "shell/hub/MemberBindings.h"

// Turns a handler name from the layout into a member function, and a button press into a bill.
// Each slot has its own onAmount, which reads the amount at its index and calls the virtual
// recharge, so a derived picker can order differently.
void RechargePicker::recharge(int amount) { PlayerLogic::create()->newBill(amount); }

// Removal can drop the last reference to the picker, so nothing may follow it.
void RechargePicker::onClose(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

template <std::size_t... Slot>
engine::SEL_CCControlHandler RechargePicker::resolve(const char* selectorName, std::index_sequence<Slot...>) const {
    // The pack expands to one pair per slot, 0 to 7, with the close pair after them.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{m_handlers.amounts[Slot].handler, cccontrol_selector(RechargePicker::onAmount<Slot>)}...,
                       {m_handlers.close, cccontrol_selector(RechargePicker::onClose)}});
}

engine::SEL_CCControlHandler RechargePicker::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolve(selectorName, std::make_index_sequence<kAmounts>());
}
