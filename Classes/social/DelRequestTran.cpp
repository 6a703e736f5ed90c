// The "delRequests" reply's hand-over to the social logic.
#include "social/DelRequestTran.h"

#include "social/SocialLogic.h"

void DelRequestTran::handle(engine::Dictionary* reply) { SocialLogic::create()->delRequestsOver(reply, value()); }
