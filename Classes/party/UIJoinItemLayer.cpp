// One row of the newer join list.
#include "party/UIJoinItemLayer.h"

#include <string_view>

#include "club/ClubStage.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/UIJoinPasswordLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// The head every row shows while the new-player guide runs.
constexpr const char* kGuideHead = "head101.png";

}  // namespace

// These are the layout names handed to the shared row base; the city label and the two marks
// belong to this row alone and are bound in onAssignCCBMemberVariable.
UIJoinItemLayer::UIJoinItemLayer()
    : PartyRowWin({"hotTTF", "partyTTF", "playerTTF", "numTTF", "joinBtn", "icon", "lock"}) {}

UIJoinItemLayer* UIJoinItemLayer::create() { return engine::createAutoreleased<UIJoinItemLayer>(); }

void UIJoinItemLayer::setParty(Party* party) {
    // When the base does not show the party, the row's own fields are left untouched too.
    if (!showParty(party, "", "")) return;
    if (m_city) m_city->setString(party->city);
    if (m_head)
        GlobalDrawing::changeSpriteWithPlist(GlobalGuideState::get()->isInGuide() ? kGuideHead : party->icon,
                                             m_head.get());
    if (m_lhj) m_lhj->setVisible(party->lhj != 0);
    if (m_dcj) m_dcj->setVisible(party->dcj != 0);
    // Shows the lock for every isFree value but 1; with 1 its visibility is not changed here.
    if (m_lock && party->isFree != 1) m_lock->setVisible(true);
}

void UIJoinItemLayer::joinParty() {
    if (!asksPassword()) return joinAtOnce();
    // The box opens on the club stage, not inside the row. It is given the party's id, since
    // joining now waits for the password; if it cannot be opened, nothing is joined.
    auto* box = dynamic_cast<UIJoinPasswordLayer*>(
        GlobalWindows::openSubUI(kPasswordFile, UIJoinPasswordLayer::kClassName, UIJoinPasswordLayerLoader::loader(),
                                 GlobalRegistry::get()->clubStage));
    if (box) box->setPartyId(m_party->objID);
}

void UIJoinItemLayer::onJoinPartyClicked(engine::Ref*, engine::ControlEvent) {
    // A scroll view keeps its rows in a container node, so the view is the row's grandparent.
    engine::Node* container = getParent();
    auto* view = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
    // Ignores a tap on a button scrolled out of the view's range. A row outside any scroll view
    // skips this test and joins, as does a direct call to joinParty.
    if (view && m_join && !GlobalDrawing::inScrollRange(view, m_join.get())) return;
    joinParty();
}

engine::LabelTTF* UIJoinItemLayer::getLabel(const char* member) const {
    // The string_view compares the characters; comparing the bare pointers would compare
    // addresses. The name must not be null.
    return std::string_view(member) == "cityTTF" ? m_city.get() : PartyRowWin::getLabel(member);
}

engine::SEL_CCControlHandler UIJoinItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onJoinPartyClicked", cccontrol_selector(UIJoinItemLayer::onJoinPartyClicked)}});
}

bool UIJoinItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Adds this row's three members to the base's bindings, so one lookup serves both the shared
    // names and its own.
    return BIND_MEMBERS(bindRow().add("cityTTF", m_city).add("m_pLhjSprite", m_lhj).add("m_pDcjSprite", m_dcj),
                        memberName, node);
}
