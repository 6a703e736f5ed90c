// The "fastJoin" reply's hand-over to the party service.
#include "party/FastJoinTran.h"

#include "party/PartyLogic.h"

void FastJoinTran::handle(engine::Dictionary* reply) { PartyLogic::create()->joinPartyOK(reply); }
