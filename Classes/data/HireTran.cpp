// The "hire" reply's hand-over to the player logic.
#include "data/HireTran.h"

#include "data/PlayerLogic.h"

void HireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->hireFriendOver(reply); }
