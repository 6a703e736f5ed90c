// The "fire" reply's hand-over to the player logic.
#include "data/FireTran.h"

#include "data/PlayerLogic.h"

void FireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->fireFriendOver(reply); }
