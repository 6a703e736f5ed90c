// The "exchange" reply's hand-over to the player logic.
#include "data/ExchangeTran.h"

#include "data/PlayerLogic.h"

void ExchangeTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->exchangeOK(reply); }
