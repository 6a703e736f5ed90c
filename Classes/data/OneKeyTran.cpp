// The "oneKeyRegisted" reply's hand-over to the player logic.
#include "data/OneKeyTran.h"

#include "data/PlayerLogic.h"

void OneKeyTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->oneKeyOver(reply); }
