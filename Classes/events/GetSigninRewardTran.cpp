// The "getSigninReward" reply's hand-over to the sign-in logic.
#include "events/GetSigninRewardTran.h"

#include "events/ActivityLogic.h"

void GetSigninRewardTran::handle(engine::Dictionary* reply) { ActivityLogic::create()->getCumulativeRewardCallBack(reply); }
