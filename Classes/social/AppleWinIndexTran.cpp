// The "appleWinIndex" reply's hand-over to the social logic.
#include "social/AppleWinIndexTran.h"

#include "social/SocialLogic.h"

void AppleWinIndexTran::handle(engine::Dictionary* reply) { SocialLogic::create()->getAppleIndexOver(reply, value()); }
