// The "getSystemMsgs" reply's hand-over to the social logic.
#include "social/GetSystemMsgTran.h"

#include "social/SocialLogic.h"

void GetSystemMsgTran::handle(engine::Dictionary* reply) { SocialLogic::create()->loadSystemMsgsOver(reply); }
