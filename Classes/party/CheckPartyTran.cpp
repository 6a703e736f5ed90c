// The "partyCheck" reply's hand-over to the party service.
#include "party/CheckPartyTran.h"

#include "party/PartyLogic.h"

void CheckPartyTran::handle(engine::Dictionary* reply) { PartyLogic::create()->joinPartyOK(reply); }
