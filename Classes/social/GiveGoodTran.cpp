// The "giveGood" reply's hand-over to the social logic.
#include "social/GiveGoodTran.h"

#include "social/SocialLogic.h"

void GiveGoodTran::handle(engine::Dictionary* reply) { SocialLogic::create()->giveGoodOk(reply); }
