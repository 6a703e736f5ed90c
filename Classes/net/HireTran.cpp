// The "hire" reply's hand-over to the player logic.
#include "net/HireTran.h"

#include "data/PlayerLogic.h"

void HireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->hireFriendOver(reply); }
