// The "shake" reply's hand-over to the player logic.
#include "data/ShakeTran.h"

#include "data/PlayerLogic.h"

void ShakeTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->shakeOver(reply); }
