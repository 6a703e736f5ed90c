// The "searchParty" reply's hand-over to the party service.
#include "party/SearchPartyTran.h"

#include "party/PartyLogic.h"

void SearchPartyTran::handle(engine::Dictionary* reply) { PartyLogic::create()->loadPartysOver(reply); }
