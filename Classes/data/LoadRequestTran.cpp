// The "requsets" reply's hand-over to the player logic.
#include "data/LoadRequestTran.h"

#include "data/PlayerLogic.h"

void LoadRequestTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loadNeighborRequsetsOK(reply); }
