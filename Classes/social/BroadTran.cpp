// The "broadcast" reply's hand-over to the social logic.
#include "social/BroadTran.h"

#include "social/SocialLogic.h"

void BroadTran::handle(engine::Dictionary* reply) { SocialLogic::create()->sendBroadOK(reply, dynamic_cast<const engine::Dictionary*>(reply->objectForKey(kEchoKey))); }
