// The "pushMsg" reply's hand-over to the social logic.
#include "social/PushTran.h"

#include "social/SocialLogic.h"

void PushTran::handle(engine::Dictionary* reply) { SocialLogic::create()->pushMsgOk(reply, value()); }
