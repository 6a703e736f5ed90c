// The "hireStar" reply's hand-over to the player logic.
#include "data/StarHireTran.h"

#include "data/PlayerLogic.h"

void StarHireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->hireStarOver(reply); }
