// The party service: joining parties over the party check request.
#pragma once

#include <string>

#include "shell/hub/Singleton.h"

class PartyLogic : public Singleton<PartyLogic> {
public:
    static PartyLogic* create() { return instance(); }

    // Joins the party with the password. The party check request and the scripted party of the guide
    // wait for the party subsystem; until then the wish is only kept.
    void joinParty(const std::string& password, int partyId);

    int lastJoinedParty() const { return m_partyId; }
    const std::string& lastPassword() const { return m_password; }

private:
    friend class Singleton<PartyLogic>;
    PartyLogic() = default;
    int m_partyId = 0;
    std::string m_password;
};
