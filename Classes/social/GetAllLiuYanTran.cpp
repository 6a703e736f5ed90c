// The "getAllLiuyan" reply's hand-over to the social logic.
#include "social/GetAllLiuYanTran.h"

#include "social/SocialLogic.h"

void GetAllLiuYanTran::handle(engine::Dictionary* reply) { SocialLogic::create()->getAllMsgOk(reply); }
