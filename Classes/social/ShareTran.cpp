// The "weiboShare" reply's hand-over to the social logic.
#include "social/ShareTran.h"

#include "social/SocialLogic.h"

void ShareTran::handle(engine::Dictionary* reply) { SocialLogic::create()->shareOver(reply); }
