// The gift window of a party room.
#include "party_legacy/UIPartySelectorGiveLayer.h"

#include "party_legacy/LegacyPartyHub.h"
#include "shell/hub/MemberBindings.h"

// Passes the guest's uid and a gift code from 1 to 4 to the current hub, then closes the window.
// The four button handlers differ only in the code they give. Without a hub a tap sends nothing,
// but the window still closes.
UIPartySelectorGiveLayer* UIPartySelectorGiveLayer::create() {
    return engine::createAutoreleased<UIPartySelectorGiveLayer>();
}

engine::SEL_CCControlHandler UIPartySelectorGiveLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        name, {{"onGive1", cccontrol_selector(UIPartySelectorGiveLayer::onGive1)},
               {"onGive2", cccontrol_selector(UIPartySelectorGiveLayer::onGive2)},
               {"onGive3", cccontrol_selector(UIPartySelectorGiveLayer::onGive3)},
               {"onGive4", cccontrol_selector(UIPartySelectorGiveLayer::onGive4)}});
}

void UIPartySelectorGiveLayer::give(int code) {
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->onGive(m_target, code);
    closeUI();
}

void UIPartySelectorGiveLayer::onGive1(engine::Ref*, engine::ControlEvent) { give(1); }
void UIPartySelectorGiveLayer::onGive2(engine::Ref*, engine::ControlEvent) { give(2); }
void UIPartySelectorGiveLayer::onGive3(engine::Ref*, engine::ControlEvent) { give(3); }
void UIPartySelectorGiveLayer::onGive4(engine::Ref*, engine::ControlEvent) { give(4); }

void UIPartySelectorGiveLayer::closeUI() {
    // While this flag stays up, the guest menu refuses to open another gift window, so each close
    // has to lower it.
    if (LegacyPartyHub* hub = LegacyPartyHub::current()) hub->setGiveUIOpen(false);
    // Removal may drop the last other reference, so this one keeps the window alive until the
    // method returns.
    engine::RefPtr<UIPartySelectorGiveLayer> keep(this);
    removeFromParent();
}
