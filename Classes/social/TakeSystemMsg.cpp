// The "takeSystemMsg" reply's hand-over to the social logic.
#include "social/TakeSystemMsg.h"

#include "social/SocialLogic.h"

void TakeSystemMsg::handle(engine::Dictionary* reply) { SocialLogic::create()->takeSystemMsgOver(reply, value().get()); }
