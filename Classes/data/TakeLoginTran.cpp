// The "takeLoginReward" reply's hand-over to the player logic.
#include "data/TakeLoginTran.h"

#include "data/PlayerLogic.h"

void TakeLoginTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->takeLoginRewardOK(reply); }
