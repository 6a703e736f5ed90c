// The party service: joining parties over the party check request.
#pragma once

#include <string>

#include "shell/hub/Singleton.h"

class PartyLogic : public Singleton<PartyLogic> {
public:
    static PartyLogic* create() { return instance(); }

    // Joins the party with the password. During the new-player guide nothing is sent: the loading scene
    // of the scripted local party replaces the running scene, once. Outside it the party check request
    // waits for the party subsystem; until then the wish is only kept.
    void joinParty(const std::string& password, int partyId);
    // The scripted local party is on stage: a later join during the guide loads it again.
    void guidePartyEntered() { m_guideJoining = false; }
    bool isGuideJoining() const { return m_guideJoining; }

    int lastJoinedParty() const { return m_partyId; }
    const std::string& lastPassword() const { return m_password; }

private:
    friend class Singleton<PartyLogic>;
    PartyLogic() = default;
    int m_partyId = 0;
    std::string m_password;
    bool m_guideJoining = false;
};
