// The "getActive" reply's hand-over to the player logic.
#include "data/GetActiveTran.h"

#include "data/PlayerLogic.h"

void GetActiveTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->getActiveOver(reply); }
