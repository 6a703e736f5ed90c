// The "registed" reply's hand-over to the player logic.
#include "data/RegTran.h"

#include "data/PlayerLogic.h"

void RegTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->registerUserOver(reply); }
