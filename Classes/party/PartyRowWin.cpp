// One party's row of a party list, as both generations of the list hold it.
#include "party/PartyRowWin.h"

#include <string>
#include <string_view>

#include "data/SaveUserInfo.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyLogic.h"

// Fills one party's row in a list and answers how that row may be joined. bindRow gives the row's
// loader a table tying layout names to members, and showParty then holds a party and writes its
// labels. asksPassword and joinAtOnce work on the held party, so they mean something only after
// showParty; without one, the first is false and the second sends nothing.
bool PartyRowWin::asksPassword() const {
    return m_party && m_party->isFree != 1 && m_party->objID != SaveUserInfo::loadOwnerPartyId();
}

void PartyRowWin::joinAtOnce() const {
    if (m_party) PartyLogic::create()->joinParty("", m_party->objID);
}

engine::LabelTTF* PartyRowWin::getLabel(const char* member) const {
    const std::string_view name = member;
    if (name == m_names.index) return m_index.get();
    if (name == m_names.count) return m_count.get();
    if (name == m_names.name) return m_name.get();
    if (name == m_names.owner) return m_owner.get();
    return nullptr;
}

MemberBindings PartyRowWin::bindRow() {
    MemberBindings table;
    table.add(m_names.index, m_index)
        .add(m_names.name, m_name)
        .add(m_names.owner, m_owner)
        .add(m_names.count, m_count)
        .add(m_names.join, m_join)
        .add(m_names.head, m_head)
        .add(m_names.lock, m_lock);
    return table;
}

// The new party replaces the held one before the null check, so null also drops the previous party
// while the labels keep their old text. With an empty prefix, 3 guests of 20 read "3/20".
bool PartyRowWin::showParty(Party* party, const char* indexPrefix, const char* countPrefix) {
    m_party = engine::RefPtr<Party>(party);
    if (!party) return false;
    if (m_count)
        m_count->setString(countPrefix + std::to_string(party->curNum) + "/" + std::to_string(party->maxPlayerNumber));
    if (m_name) m_name->setString(party->name);
    if (m_owner) m_owner->setString(party->playerName);
    if (m_index) m_index->setString(indexPrefix + std::to_string(party->objID));
    return true;
}
