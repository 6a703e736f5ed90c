// One party of the older party list.
#include "party/PartyListItemWin.h"

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/HintPartyInputPasswordWin.h"
#include "party/TipPartyListItemWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/TipUtil.h"

// Shows a party in one list row and turns taps into a selection, a tip or a join. setParty fills
// the row through the base's showParty, then sets picture, lock, VIP mark and join button from the
// same party. The head picture's scale is read in onEnter; until then setParty passes the default
// 1. A tap on the row highlights it and clears its siblings, while the join button leads to
// joinParty, which joins at once or opens the password box.
PartyListItemWin::PartyListItemWin()
    : PartyRowWin({"lab_MessageIndex", "lab_PartyName", "lab_PartyOwner", "lab_PartyMemberCount", "btn_JoinParty",
                   "img_HeadPic", "img_LockTag"}) {}

PartyListItemWin* PartyListItemWin::create() { return engine::createAutoreleased<PartyListItemWin>(); }

void PartyListItemWin::onEnter() {
    engine::Layer::onEnter();
    if (m_choose) m_choose->setVisible(false);
    if (m_head) m_headScale = m_head->getScale();
}

// An equal level is enough: a player of VIP 2 is admitted to a party with vip 2 but not to one
// with vip 3. A null party admits nobody.
bool PartyListItemWin::admits(const Party* party) { return party && GlobalPlayers::get()->ownPlayer.vip >= party->vip; }

void PartyListItemWin::setParty(Party* party) {
    // When showParty reports false, the picture, marks and button keep their earlier state.
    if (!showParty(party, "No.", "人数：")) return;
    if (m_head) GlobalDrawing::setHead(m_head.get(), party->icon, m_headScale);
    // Any isFree value other than 1 counts as locked.
    if (m_lock) m_lock->setVisible(party->isFree != 1);
    if (m_vip)
        GlobalDrawing::changeSpriteWithPlist("img_VIP_Normal_" + std::to_string(party->vip) + ".png", m_vip.get());
    if (m_join) m_join->setEnabled(admits(party));
}

void PartyListItemWin::deSelect() {
    if (m_choose) m_choose->setVisible(false);
}

void PartyListItemWin::joinParty() {
    if (!asksPassword()) return joinAtOnce();
    auto* box = dynamic_cast<HintPartyInputPasswordWin*>(GlobalWindows::openSubUI(
        kPasswordFile, HintPartyInputPasswordWin::kClassName, HintPartyInputPasswordWinLoader::loader(), this));
    if (!box) return;
    // The box is a child of this row, so the window's origin has to be expressed in row
    // coordinates: an unscaled row with its origin at world (100, 300) gives (-100, -300).
    box->setPosition(convertToNodeSpace(engine::Point(0, 0)));
    box->setParty(m_party.get());
}

void PartyListItemWin::on_btn_PartyItemBack(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || !m_party) return;
    // Lifting the finger outside the row takes the highlight away and opens no tip.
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
    // Clearing the other rows keeps a single highlight. It reaches direct children of the same
    // parent, so rows must not be wrapped in nodes of their own.
    if (engine::Node* parent = getParent())
        for (engine::Node* sibling : parent->getChildren())
            if (auto* row = dynamic_cast<PartyListItemWin*>(sibling); row && row != this) row->deSelect();
}

void PartyListItemWin::on_btn_JoinParty(engine::Ref*, engine::ControlEvent) { joinParty(); }

engine::SEL_CCControlHandler PartyListItemWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_PartyItemBack", cccontrol_selector(PartyListItemWin::on_btn_PartyItemBack)},
                       {"on_btn_JoinParty", cccontrol_selector(PartyListItemWin::on_btn_JoinParty)}});
}

bool PartyListItemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(bindRow().add("img_ItemChoose", m_choose).add("img_VipLevel", m_vip), memberName, node);
}
