// The "updateSize" reply's hand-over to the map logic.
#include "club/ExtendTran.h"

#include "club/MapLogic.h"

void ExtendTran::handle(engine::Dictionary* reply) { MapLogic::create()->landLevelUpOver(reply); }
