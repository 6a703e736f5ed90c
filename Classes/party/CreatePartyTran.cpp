// The "searchIdleServer" reply's hand-over to the party service.
#include "party/CreatePartyTran.h"

#include "party/PartyLogic.h"

void CreatePartyTran::handle(engine::Dictionary* reply) { PartyLogic::create()->createPartyOver(reply); }
