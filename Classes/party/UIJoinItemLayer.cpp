// One row of the newer join list.
#include "party/UIJoinItemLayer.h"

#include <string>

#include "club/ClubStage.h"
#include "data/SaveUserInfo.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyLogic.h"
#include "party/UIJoinPasswordLayer.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

UIJoinItemLayer* UIJoinItemLayer::create() { return engine::createAutoreleased<UIJoinItemLayer>(); }

void UIJoinItemLayer::setParty(Party* party) {
    m_party = engine::RefPtr<Party>(party);
    if (!party) return;
    if (m_name) m_name->setString(party->name);
    if (m_num) m_num->setString(std::to_string(party->curNum) + "/" + std::to_string(party->maxPlayerNumber));
    if (m_player) m_player->setString(party->playerName);
    if (m_hot) m_hot->setString(std::to_string(party->objID));
    if (m_city) m_city->setString(party->city);
    if (m_icon)
        GlobalDrawing::changeSpriteWithPlist(GlobalGuideState::get()->isInGuide() ? kGuideHead : party->icon,
                                             m_icon.get());
    if (m_lhj) m_lhj->setVisible(party->lhj != 0);
    if (m_dcj) m_dcj->setVisible(party->dcj != 0);
    if (m_lock && party->isFree != 1) m_lock->setVisible(true);
}

void UIJoinItemLayer::joinParty() {
    if (!m_party) return;
    if (m_party->isFree != 1 && m_party->objID != SaveUserInfo::loadOwnerPartyId()) {
        auto* box = dynamic_cast<UIJoinPasswordLayer*>(
            GlobalWindows::openSubUI(kPasswordFile, UIJoinPasswordLayer::kClassName,
                                     UIJoinPasswordLayerLoader::loader(), GlobalRegistry::get()->clubStage));
        if (box) box->setPartyId(m_party->objID);
        return;
    }
    PartyLogic::create()->joinParty("", m_party->objID);
}

void UIJoinItemLayer::onJoinPartyClicked(engine::Ref*, engine::ControlEvent) {
    engine::Node* container = getParent();
    auto* view = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
    if (view && m_join && !GlobalDrawing::inScrollRange(view, m_join.get())) return;
    joinParty();
}

engine::LabelTTF* UIJoinItemLayer::getLabel(const char* member) const {
    const std::string name = member;
    if (name == "hotTTF") return m_hot.get();
    if (name == "partyTTF") return m_name.get();
    if (name == "playerTTF") return m_player.get();
    if (name == "numTTF") return m_num.get();
    if (name == "cityTTF") return m_city.get();
    return nullptr;
}

engine::SEL_CCControlHandler UIJoinItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onJoinPartyClicked", cccontrol_selector(UIJoinItemLayer::onJoinPartyClicked)}});
}

bool UIJoinItemLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("hotTTF", m_hot)
                            .add("partyTTF", m_name)
                            .add("playerTTF", m_player)
                            .add("numTTF", m_num)
                            .add("cityTTF", m_city)
                            .add("joinBtn", m_join)
                            .add("icon", m_icon)
                            .add("m_pLhjSprite", m_lhj)
                            .add("m_pDcjSprite", m_dcj)
                            .add("lock", m_lock),
                        memberName, node);
}
