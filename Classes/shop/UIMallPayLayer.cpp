// The mall's recharge tab: eight amounts of gold to order through the channel platform.
#include "shop/UIMallPayLayer.h"

#include "data/PlayerLogic.h"
#include "engine/core/Log.h"
#include "shell/hub/MemberBindings.h"

const int m_charge[8] = {10, 30, 50, 100, 300, 500, 1000, 3000};

UIMallPayLayer* UIMallPayLayer::create() { return engine::createAutoreleased<UIMallPayLayer>(); }

void UIMallPayLayer::onPayClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button ? button->getTag() : 0;
    // The table has eight entries: any other tag orders nothing.
    if (tag < 1 || tag > 8) {
        engine::log(engine::LogLevel::Warn, "mall recharge: a button tagged %d names no amount", tag);
        return;
    }
    m_amount = m_charge[tag - 1];
    PlayerLogic::create()->newBill(m_amount);
}

engine::SEL_CCControlHandler UIMallPayLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onPayClicked", cccontrol_selector(UIMallPayLayer::onPayClicked)}});
}
