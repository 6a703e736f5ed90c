// The older recharge window: eight amounts of gold to order through the channel platform.
#include "shop/ViewRecharge.h"

#include "data/PlayerLogic.h"
#include "engine/core/Log.h"
#include "shell/hub/MemberBindings.h"

namespace {
// The eighth is 2000 here; the mall's recharge tab orders 3000 for its eighth.
constexpr int kAmounts[8] = {10, 30, 50, 100, 300, 500, 1000, 2000};
}  // namespace

// Turns the tag of a pressed amount button into an order: onClicked reads the tag, amountOfTag
// looks it up in the table, and recharge hands the amount to PlayerLogic. Tags count from 1 and
// the table from 0, so tag 4 gives kAmounts[3], which is 100. 0 can stand for "no amount" because
// the table holds no 0.
int ViewRecharge::amountOfTag(int tag) { return tag >= 1 && tag <= 8 ? kAmounts[tag - 1] : 0; }

ViewRecharge* ViewRecharge::create() { return engine::createAutoreleased<ViewRecharge>(); }

void ViewRecharge::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void ViewRecharge::onClicked(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node gives 0 as well, so it ends in the same warning, logged with the
    // tag -1.
    const int amount = button ? amountOfTag(button->getTag()) : 0;
    if (amount == 0) {
        engine::log(engine::LogLevel::Warn, "recharge: a button tagged %d names no amount",
                    button ? button->getTag() : -1);
        return;
    }
    recharge(amount);
}

void ViewRecharge::recharge(int amount) { PlayerLogic::create()->newBill(amount); }

engine::SEL_CCControlHandler ViewRecharge::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Close", cccontrol_selector(ViewRecharge::onCloseBtnClicked)},
                       {"on_btn_Recharge", cccontrol_selector(ViewRecharge::onClicked)}});
}
