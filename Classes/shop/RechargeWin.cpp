// An older recharge picker of eight fixed amounts.
#include "shop/RechargeWin.h"

#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

// "on_btn_Recharge_10000" orders 1000, as the game always did, whatever its name says.
RechargeWin::RechargeWin()
    : RechargePicker({{{{"on_btn_Recharge_100", 100},
                        {"on_btn_Recharge_300", 300},
                        {"on_btn_Recharge_500", 500},
                        {"on_btn_Recharge_1000", 1000},
                        {"on_btn_Recharge_3000", 3000},
                        {"on_btn_Recharge_5000", 5000},
                        {"on_btn_Recharge_10000", 1000},
                        {"on_btn_Recharge_20000", 2000}}},
                      "on_btn_Close"}) {}

// The result is autoreleased: a caller that wants to keep it must add it to a parent or hold a
// reference before the pool drains.
RechargeWin* RechargeWin::create() { return engine::createAutoreleased<RechargeWin>(); }

// These names only fill the button pointers; the amount ordered comes from the handler table
// passed to the constructor. The indices follow the order of that table, so "btn_Recharge_10000"
// lands in m_buttons[6] and slot 6 orders 1000. Keep both lists in step when a button is added or
// moved, and change kAmounts with them.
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
