// The "getPlayer" reply's hand-over to the player logic.
#include "data/LoadPlayerTran.h"

#include "data/PlayerLogic.h"

void LoadPlayerTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loadOver(reply); }
