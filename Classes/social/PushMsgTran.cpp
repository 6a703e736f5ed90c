// The "pushMsg" reply's hand-over to the social logic.
#include "social/PushMsgTran.h"

#include "social/SocialLogic.h"

void PushMsgTran::handle(engine::Dictionary* reply) { SocialLogic::create()->pushMsgOver(reply, value()); }
