// The party service.
#include "party/PartyLogic.h"

#include "shell/hub/Global.h"
#include "shell/hub/Navigator.h"

void PartyLogic::joinParty(const std::string& password, int partyId) {
    if (Global::instance()->isInGuide()) {
        if (m_guideJoining) return;
        m_guideJoining = true;
        Navigator::get().toGuidePartyLoading();
        return;
    }
    m_password = password;
    m_partyId = partyId;
}
