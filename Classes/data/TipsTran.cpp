// The "tips" reply's hand-over to the heartbeat.
#include "data/TipsTran.h"

#include "data/PingLogic.h"

void TipsTran::handle(engine::Dictionary* reply) { PingLogic::create()->updateTipsOver(reply); }
