// The "getAllSendID" reply's hand-over to the social logic.
#include "social/GetAllSendIDTran.h"

#include "social/SocialLogic.h"

void GetAllSendIDTran::handle(engine::Dictionary* reply) { SocialLogic::create()->getBoradNeiOk(reply); }
