// The detail tip of an older party list row.
#include "party/TipPartyListItemWin.h"

#include <string>

#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/Party.h"
#include "party/PartyListItemWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Fills a tip from the party of one list row and lets the player join from it. setPartyCell keeps
// a reference to the row, copies the party's texts into the labels that the layout bound, and sets
// the join button by the row's admission rule. The button then hands the join back to that same
// row and closes the tip.
TipPartyListItemWin* TipPartyListItemWin::create() { return engine::createAutoreleased<TipPartyListItemWin>(); }

void TipPartyListItemWin::setPartyCell(PartyListItemWin* row) {
    m_row = engine::RefPtr<PartyListItemWin>(row);
    const Party* party = row ? row->getParty() : nullptr;
    // A null row, or a row without a party, leaves the labels and the join button as they were,
    // though m_row has already been replaced.
    if (!party) return;
    if (m_name) m_name->setString(party->name);
    if (m_owner) m_owner->setString(party->playerName);
    // Guests now over the most allowed: 3 of 20 reads "3/20".
    if (m_count) m_count->setString(std::to_string(party->curNum) + "/" + std::to_string(party->maxPlayerNumber));
    if (m_city) m_city->setString(party->city);
    if (m_wine) m_wine->setString(party->drinks);
    checkPartyLevel();
}

void TipPartyListItemWin::checkPartyLevel() {
    // Without a row the button is disabled and admits is not asked.
    if (m_join) m_join->setEnabled(m_row && PartyListItemWin::admits(m_row->getParty()));
}

void TipPartyListItemWin::on_btn_JoinParty(engine::Ref*, engine::ControlEvent) {
    // Joining or closing may drop the last outside reference to the tip; this one keeps it alive
    // until the handler returns.
    engine::RefPtr<TipPartyListItemWin> keep(this);
    if (m_row) m_row->joinParty();
    close();
}

engine::SEL_CCControlHandler TipPartyListItemWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    // Selectors meant for another target are left unresolved here.
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_JoinParty", cccontrol_selector(TipPartyListItemWin::on_btn_JoinParty)}});
}

bool TipPartyListItemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_SendSong", m_song)
                            .add("img_TigerMachine", m_slots)
                            .add("lab_PartyName", m_name)
                            .add("lab_PartyOwner", m_owner)
                            .add("lab_PartyMemberCount", m_count)
                            .add("lab_PartyCity", m_city)
                            .add("lab_PartyWine", m_wine)
                            .add("btn_JoinParty", m_join),
                        memberName, node);
}
