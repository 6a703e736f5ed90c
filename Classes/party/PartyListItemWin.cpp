// One party of the older party list.
#include "party/PartyListItemWin.h"

#include <string>

#include "data/SaveUserInfo.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/HintPartyInputPasswordWin.h"
#include "party/PartyLogic.h"
#include "party/TipPartyListItemWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/TipUtil.h"

PartyListItemWin* PartyListItemWin::create() { return engine::createAutoreleased<PartyListItemWin>(); }

void PartyListItemWin::onEnter() {
    engine::Layer::onEnter();
    if (m_choose) m_choose->setVisible(false);
    if (m_head) m_headScale = m_head->getScale();
}

bool PartyListItemWin::admits(const Party* party) { return party && GlobalPlayers::get()->ownPlayer.vip >= party->vip; }

void PartyListItemWin::setParty(Party* party) {
    m_party = engine::RefPtr<Party>(party);
    if (!party) return;
    if (m_count)
        m_count->setString("人数：" + std::to_string(party->curNum) + "/" + std::to_string(party->maxPlayerNumber));
    if (m_name) m_name->setString(party->name);
    if (m_owner) m_owner->setString(party->playerName);
    if (m_index) m_index->setString("No." + std::to_string(party->objID));
    if (m_head) GlobalDrawing::setHead(m_head.get(), party->icon, m_headScale);
    if (m_lock) m_lock->setVisible(party->isFree != 1);
    if (m_vip)
        GlobalDrawing::changeSpriteWithPlist("img_VIP_Normal_" + std::to_string(party->vip) + ".png", m_vip.get());
    if (m_join) m_join->setEnabled(admits(party));
}

void PartyListItemWin::deSelect() {
    if (m_choose) m_choose->setVisible(false);
}

void PartyListItemWin::joinParty() {
    if (!m_party) return;
    if (m_party->isFree != 1 && m_party->objID != SaveUserInfo::loadOwnerPartyId()) {
        auto* box = dynamic_cast<HintPartyInputPasswordWin*>(GlobalWindows::openSubUI(
            kPasswordFile, HintPartyInputPasswordWin::kClassName, HintPartyInputPasswordWinLoader::loader(), this));
        if (!box) return;
        // The box covers the window wherever the row lies.
        box->setPosition(convertToNodeSpace(engine::Point(0, 0)));
        box->setParty(m_party.get());
        return;
    }
    PartyLogic::create()->joinParty("", m_party->objID);
}

void PartyListItemWin::on_btn_PartyItemBack(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || !m_party) return;
    if (event == engine::kControlEventTouchUpOutside) return deSelect();
    if (event != engine::kControlEventTouchUpInside) return;
    if (m_choose) m_choose->setVisible(true);
    RootWin* frame = GlobalRegistry::get()->rootWin;
    if (frame) {
        auto* tip = dynamic_cast<TipPartyListItemWin*>(GlobalWindows::openSubUI(
            kTipFile, TipPartyListItemWin::kClassName, TipPartyListItemWinLoader::loader(), frame));
        if (tip) {
            tip->setPartyCell(this);
            TipUtil::setTipPosition(tip, this, 1);
        }
    }
    if (engine::Node* parent = getParent())
        for (engine::Node* sibling : parent->getChildren())
            if (auto* row = dynamic_cast<PartyListItemWin*>(sibling); row && row != this) row->deSelect();
}

void PartyListItemWin::on_btn_JoinParty(engine::Ref*, engine::ControlEvent) { joinParty(); }

engine::LabelTTF* PartyListItemWin::getLabel(const char* member) const {
    const std::string name = member;
    if (name == "lab_MessageIndex") return m_index.get();
    if (name == "lab_PartyMemberCount") return m_count.get();
    if (name == "lab_PartyName") return m_name.get();
    if (name == "lab_PartyOwner") return m_owner.get();
    return nullptr;
}

engine::SEL_CCControlHandler PartyListItemWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_PartyItemBack", cccontrol_selector(PartyListItemWin::on_btn_PartyItemBack)},
                       {"on_btn_JoinParty", cccontrol_selector(PartyListItemWin::on_btn_JoinParty)}});
}

bool PartyListItemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_HeadPic", m_head)
                            .add("lab_MessageIndex", m_index)
                            .add("lab_PartyMemberCount", m_count)
                            .add("lab_PartyName", m_name)
                            .add("lab_PartyOwner", m_owner)
                            .add("img_LockTag", m_lock)
                            .add("img_ItemChoose", m_choose)
                            .add("img_VipLevel", m_vip)
                            .add("btn_JoinParty", m_join),
                        memberName, node);
}
