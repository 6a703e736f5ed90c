// The activity items list.
#include "events/UIActiveDegreePointLayer.h"

#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "events/Active.h"
#include "events/UIActiveDegreeLayer.h"
#include "shell/hub/MemberBindings.h"

// Shows which of the fifteen activity items are done and the points they add up to.
// UIActiveDegreeLayer opens it and passes its record to setInfo, which works out marks and total
// afresh on each call. The points per item come from that class's pointsOf, so the two panels
// count alike. The marks and the label have to be bound from the layout before setInfo, which
// passes over those that are not.
UIActiveDegreePointLayer* UIActiveDegreePointLayer::create() {
    return engine::createAutoreleased<UIActiveDegreePointLayer>();
}

bool UIActiveDegreePointLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIActiveDegreePointLayer::registerWithTouchDispatcher() {
    // Priority 1 comes before the 2 of the activity points panel, so this layer gets touches first
    // and, by swallowing them, keeps them from the panel beneath.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UIActiveDegreePointLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIActiveDegreePointLayer::setInfo(const Active* record) {
    // A null record reads as fifteen zeros, which count as not done: the marks are hidden and the
    // total shows "0".
    const int values[] = {record ? record->k1 : 0,  record ? record->k2 : 0,  record ? record->k3 : 0,
                          record ? record->k4 : 0,  record ? record->k5 : 0,  record ? record->k6 : 0,
                          record ? record->k7 : 0,  record ? record->k8 : 0,  record ? record->k9 : 0,
                          record ? record->k10 : 0, record ? record->k11 : 0, record ? record->k12 : 0,
                          record ? record->k13 : 0, record ? record->k14 : 0, record ? record->k15 : 0};
    m_total = 0;
    for (int item = 1; item <= kItems; ++item) {
        // Any value other than -1 adds nothing. With k1 and k7 at -1 and the rest at 0, two marks
        // show and the total is 10 + 15 = 25.
        const bool done = values[item - 1] == -1;
        if (done) m_total += UIActiveDegreeLayer::pointsOf(item);
        if (m_marks[item - 1]) m_marks[item - 1]->setVisible(done);
    }
    if (m_totalLabel) m_totalLabel->setString(std::to_string(m_total));
}

void UIActiveDegreePointLayer::onClosedBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UIActiveDegreePointLayer::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onClosedBtnClicked", cccontrol_selector(UIActiveDegreePointLayer::onClosedBtnClicked)}});
}

bool UIActiveDegreePointLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    static const char* kNames[kItems] = {"k1", "k2",  "k3",  "k4",  "k5",  "k6",  "k7", "k8",
                                         "k9", "k10", "k11", "k12", "k13", "k14", "k15"};
    // Name "k1" goes to index 0, matching the item - 1 used in setInfo and getMark.
    for (int i = 0; i < kItems; ++i) table.add(kNames[i], m_marks[i]);
    table.add("m_pActivePointLabel", m_totalLabel);
    return BIND_MEMBERS(table, memberName, node);
}
