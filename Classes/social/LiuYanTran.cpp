// The "liuyan" reply's hand-over to the social logic.
#include "social/LiuYanTran.h"

#include "social/SocialLogic.h"

void LiuYanTran::handle(engine::Dictionary* reply) { SocialLogic::create()->liuyanOk(reply); }
