// An older recharge picker of eight fixed amounts.
#include "shop/RechargeWin.h"

#include "data/PlayerLogic.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

RechargeWin* RechargeWin::create() { return engine::createAutoreleased<RechargeWin>(); }

bool RechargeWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void RechargeWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool RechargeWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void RechargeWin::recharge(int amount) { PlayerLogic::create()->newBill(amount); }

void RechargeWin::close(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void RechargeWin::on_btn_Recharge_100(engine::Ref*, engine::ControlEvent) { recharge(100); }
void RechargeWin::on_btn_Recharge_300(engine::Ref*, engine::ControlEvent) { recharge(300); }
void RechargeWin::on_btn_Recharge_500(engine::Ref*, engine::ControlEvent) { recharge(500); }
void RechargeWin::on_btn_Recharge_1000(engine::Ref*, engine::ControlEvent) { recharge(1000); }
void RechargeWin::on_btn_Recharge_3000(engine::Ref*, engine::ControlEvent) { recharge(3000); }
void RechargeWin::on_btn_Recharge_5000(engine::Ref*, engine::ControlEvent) { recharge(5000); }
void RechargeWin::on_btn_Recharge_10000(engine::Ref*, engine::ControlEvent) { recharge(1000); }
void RechargeWin::on_btn_Recharge_20000(engine::Ref*, engine::ControlEvent) { recharge(2000); }

engine::SEL_CCControlHandler RechargeWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Recharge_100", cccontrol_selector(RechargeWin::on_btn_Recharge_100)},
                       {"on_btn_Recharge_300", cccontrol_selector(RechargeWin::on_btn_Recharge_300)},
                       {"on_btn_Recharge_500", cccontrol_selector(RechargeWin::on_btn_Recharge_500)},
                       {"on_btn_Recharge_1000", cccontrol_selector(RechargeWin::on_btn_Recharge_1000)},
                       {"on_btn_Recharge_3000", cccontrol_selector(RechargeWin::on_btn_Recharge_3000)},
                       {"on_btn_Recharge_5000", cccontrol_selector(RechargeWin::on_btn_Recharge_5000)},
                       {"on_btn_Recharge_10000", cccontrol_selector(RechargeWin::on_btn_Recharge_10000)},
                       {"on_btn_Recharge_20000", cccontrol_selector(RechargeWin::on_btn_Recharge_20000)},
                       {"on_btn_Close", cccontrol_selector(RechargeWin::close)}});
}

bool RechargeWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Recharge_100", m_buttons[0])
                            .add("btn_Recharge_300", m_buttons[1])
                            .add("btn_Recharge_500", m_buttons[2])
                            .add("btn_Recharge_1000", m_buttons[3])
                            .add("btn_Recharge_3000", m_buttons[4])
                            .add("btn_Recharge_5000", m_buttons[5])
                            .add("btn_Recharge_10000", m_buttons[6])
                            .add("btn_Recharge_20000", m_buttons[7])
                            .add("btn_Close", m_close),
                        memberName, node);
}
