// Request "searchParty": a list of parties.
#pragma once

#include "net/Request.h"

// Sends "type" (1 all, 2 friends', 3 a city's, 4 a search), "parm" (the city or the searched text).
// PartyLogic::loadPartysOver reads "ret" and "p" (an array of parties, each read by Party::create).
class SearchPartyTran : public RequestTo<SearchPartyTran> {
public:
    explicit SearchPartyTran(engine::Dictionary* params) : RequestTo("searchParty", params) {}
};
