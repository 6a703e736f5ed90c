// The "acceptRequset" reply's hand-over to the player logic.
#include "data/AcceptRequestTran.h"

#include "data/PlayerLogic.h"

void AcceptRequestTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->acceptRequsetOK(reply); }
