// The "fillCheck" reply's hand-over to the sign-in logic.
#include "events/FillCheckTran.h"

#include "events/ActivityLogic.h"

void FillCheckTran::handle(engine::Dictionary* reply) { ActivityLogic::create()->fillCheckCallBack(reply); }
