// Both party lists' receiving, clearing and binding of the list.
#include "party/PartyListPanel.h"

#include "party/PartyLogic.h"

// Registers the window as the party service's receiver when built and withdraws it when destroyed,
// with the list widget bound under the name the subclass passes in.
PartyListPanel::PartyListPanel(const char* listName) : m_listName(listName) {
    PartyLogic::create()->setLoadParty(this);
}

PartyListPanel::~PartyListPanel() {
    // A newer window may have registered meanwhile; the comparison keeps this destructor from
    // cutting it off.
    if (PartyLogic* logic = PartyLogic::existing(); logic && logic->getLoadParty() == this)
        logic->setLoadParty(nullptr);
}

void PartyListPanel::removePartyCell() {
    if (m_list) m_list->getContainer()->removeAllChildrenWithCleanup(true);
}

bool PartyListPanel::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add(m_listName, m_list);
    bindOwn(table);
    return BIND_MEMBERS(table, memberName, node);
}
