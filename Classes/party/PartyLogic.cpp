// The party service.
#include "party/PartyLogic.h"

void PartyLogic::joinParty(const std::string& password, int partyId) {
    m_password = password;
    m_partyId = partyId;
}
