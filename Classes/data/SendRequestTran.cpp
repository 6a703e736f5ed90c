// The "sendRequset" reply's hand-over to the player logic.
#include "data/SendRequestTran.h"

#include "data/PlayerLogic.h"

void SendRequestTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->sendNeighborRequsetOK(reply); }
