// The "getRanksByType" reply's hand-over to the social logic.
#include "social/RankTran.h"

#include "social/SocialLogic.h"

void RankTran::handle(engine::Dictionary* reply) { SocialLogic::create()->getRanksOk(reply, value()); }
