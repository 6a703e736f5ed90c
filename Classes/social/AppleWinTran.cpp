// The "appleWin" reply's hand-over to the social logic.
#include "social/AppleWinTran.h"

#include "social/SocialLogic.h"

void AppleWinTran::handle(engine::Dictionary* reply) { SocialLogic::create()->takeAppleWinOver(reply, dynamic_cast<const engine::Dictionary*>(reply->objectForKey(kEchoKey))); }
