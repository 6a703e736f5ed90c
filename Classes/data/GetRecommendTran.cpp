// The "getRecommend" reply's hand-over to the player logic.
#include "data/GetRecommendTran.h"

#include "data/PlayerLogic.h"

void GetRecommendTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loadRecommendFriendOK(reply); }
