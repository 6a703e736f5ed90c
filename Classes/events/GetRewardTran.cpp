// The "getOnlineReward" reply's hand-over to the online-reward logic.
#include "events/GetRewardTran.h"

#include "events/OnlineRewardLogic.h"

void GetRewardTran::handle(engine::Dictionary* reply) { OnlineRewardLogic::create()->getRewardOver(reply); }
