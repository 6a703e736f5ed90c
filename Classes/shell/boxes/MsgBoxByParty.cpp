// The party income summary box.
#include "shell/boxes/MsgBoxByParty.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

// Shows three incomes and a reward as plain numbers until OK closes the box. The four labels share
// one array whose order ties the code together: the binding table, initInfo and getLabel must
// agree on every index.
MsgBoxByParty* MsgBoxByParty::create() { return engine::createAutoreleased<MsgBoxByParty>(); }

bool MsgBoxByParty::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_pOkButton", m_ok)
                            .add("m_pIncomeALabel", m_labels[0])
                            .add("m_pIncomeBLabel", m_labels[1])
                            .add("m_pIncomeCLabel", m_labels[2])
                            .add("m_pRewardLabel", m_labels[3]),
                        memberName, node);
}

engine::SEL_CCControlHandler MsgBoxByParty::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onOkBtnClicked", cccontrol_selector(MsgBoxByParty::onOkBtnClicked)}});
}

void MsgBoxByParty::initInfo(int incomeA, int incomeB, int incomeC, int reward) {
    // The order is that of m_labels: initInfo(10, 20, 30, 5) puts "30" into m_labels[2] and "5"
    // into m_labels[3]. An unbound label is skipped without shifting the others.
    const int values[4] = {incomeA, incomeB, incomeC, reward};
    for (int i = 0; i < 4; ++i)
        if (m_labels[i]) m_labels[i]->setString(std::to_string(values[i]));
}

engine::LabelTTF* MsgBoxByParty::getLabel(int index) const {
    // Both ends are checked, so -1 and 4 give null instead of reading outside the array.
    return index >= 0 && index < 4 ? m_labels[index].get() : nullptr;
}

void MsgBoxByParty::onOkBtnClicked(engine::Ref*, engine::ControlEvent) { close(); }
