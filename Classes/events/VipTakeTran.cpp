// The "vipTake" reply's hand-over to the event logic.
#include "events/VipTakeTran.h"

#include "events/EventLogic.h"

void VipTakeTran::handle(engine::Dictionary* reply) { EventLogic::create()->vipTakeOver(reply, value()); }
