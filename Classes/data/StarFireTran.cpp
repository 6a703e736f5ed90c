// The "fireStar" reply's hand-over to the player logic.
#include "data/StarFireTran.h"

#include "data/PlayerLogic.h"

void StarFireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->fireStarOver(reply); }
