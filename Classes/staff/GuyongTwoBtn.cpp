// The gesture popup of the employee popup: soothing or punishing gestures sent to the hired friend.
#include "staff/GuyongTwoBtn.h"

#include <string>

#include "club/ClubCrowd.h"
#include "club/ClubFloor.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialLogic.h"

// Sends one of eight gestures to the employee and plays the matching bubble in the club. The eight
// handlers pass only a number to gesture, which looks up the rest in this table, checks for a card
// where one is needed, sends, and closes the popup. An entry's place must be its code minus one,
// because gesture indexes by code and never searches. The handler names here are not read by the
// selector lookup, which keeps its own list, so a new gesture needs an entry in both.
const GuyongTwoBtn::Gesture GuyongTwoBtn::kGestures[8] = {
    {"onXC", 1, 7, nullptr, nullptr},           {"onPJ", 2, 4, nullptr, nullptr},
    {"onBZ", 3, 0, "item33", "巴掌卡数量不足"}, {"onFZ", 4, 1, nullptr, nullptr},
    {"onJJ", 5, 5, nullptr, nullptr},           {"onLW", 6, 3, nullptr, nullptr},
    {"onJT", 7, 2, nullptr, nullptr},           {"onQW", 8, 6, "item34", "亲吻卡数量不足"},
};

GuyongTwoBtn* GuyongTwoBtn::create() { return engine::createAutoreleased<GuyongTwoBtn>(); }

engine::SEL_CCControlHandler GuyongTwoBtn::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"onXC", cccontrol_selector(GuyongTwoBtn::onXC)},
                                                         {"onPJ", cccontrol_selector(GuyongTwoBtn::onPJ)},
                                                         {"onBZ", cccontrol_selector(GuyongTwoBtn::onBZ)},
                                                         {"onFZ", cccontrol_selector(GuyongTwoBtn::onFZ)},
                                                         {"onJJ", cccontrol_selector(GuyongTwoBtn::onJJ)},
                                                         {"onLW", cccontrol_selector(GuyongTwoBtn::onLW)},
                                                         {"onJT", cccontrol_selector(GuyongTwoBtn::onJT)},
                                                         {"onQW", cccontrol_selector(GuyongTwoBtn::onQW)}});
}

bool GuyongTwoBtn::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings(), memberName, node);
}

// The reference is held here, so the employee stays alive for the popup even if the opener lets go
// of it.
void GuyongTwoBtn::setNeighbor(Neighbor* employee) { m_employee = employee; }

void GuyongTwoBtn::onXC(engine::Ref*, engine::ControlEvent) { gesture(1); }
void GuyongTwoBtn::onPJ(engine::Ref*, engine::ControlEvent) { gesture(2); }
void GuyongTwoBtn::onBZ(engine::Ref*, engine::ControlEvent) { gesture(3); }
void GuyongTwoBtn::onFZ(engine::Ref*, engine::ControlEvent) { gesture(4); }
void GuyongTwoBtn::onJJ(engine::Ref*, engine::ControlEvent) { gesture(5); }
void GuyongTwoBtn::onLW(engine::Ref*, engine::ControlEvent) { gesture(6); }
void GuyongTwoBtn::onJT(engine::Ref*, engine::ControlEvent) { gesture(7); }
void GuyongTwoBtn::onQW(engine::Ref*, engine::ControlEvent) { gesture(8); }

void GuyongTwoBtn::gesture(int code) {
    // Keeps the index within the table's eight entries; without an employee the tap does nothing
    // and the popup stays open.
    if (code < 1 || code > 8 || !m_employee) return;
    // For example, onBZ passes 3 and reaches entry 2: code 3, bubble 0, card "item33". With none
    // of that card owned, its text is shown and nothing is sent.
    const Gesture& g = kGestures[code - 1];
    if (g.card) {
        const ItemObj* owned = PlayerLogic::create()->getItemByCode(g.card);
        // An item that is not found and one with a count of 0 are treated alike, and the return
        // leaves the popup open for another choice.
        if (!owned || owned->num < 1) return GlobalWindows::showMsgBox(g.missingText);
    }
    // The code sent and the bubble number differ: onLW sends 6 but plays bubble 3. Without a club
    // floor the message still goes out and only the bubble is skipped.
    SocialLogic::create()->pushMsg(m_employee->id, g.code);
    if (ClubFloor* items = GlobalRegistry::get()->clubFloor) items->getRoleControll()->playerHdAction(g.bubble);
    // May release this popup: nothing of it is touched after.
    removeFromParentAndCleanup(true);
}
