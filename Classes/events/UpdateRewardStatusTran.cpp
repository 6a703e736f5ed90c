// The "updateOnlineRewardStatus" reply's hand-over to the online-reward logic.
#include "events/UpdateRewardStatusTran.h"

#include "events/OnlineRewardLogic.h"

void UpdateRewardStatusTran::handle(engine::Dictionary* reply) { OnlineRewardLogic::create()->updateStatusOver(reply); }
