// The "signin" reply's hand-over to the sign-in logic.
#include "events/SigninTran.h"

#include "events/ActivityLogic.h"

void SigninTran::handle(engine::Dictionary* reply) { ActivityLogic::create()->signinCallBack(reply); }
