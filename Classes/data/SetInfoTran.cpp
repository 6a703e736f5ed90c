// The "setInfo" reply's hand-over to the player logic.
#include "data/SetInfoTran.h"

#include "data/PlayerLogic.h"

void SetInfoTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->setInfoOver(reply); }
