// The "setInfo" reply's hand-over to the player logic.
#include "net/SetInfoTran.h"

#include "data/PlayerLogic.h"

void SetInfoTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->setInfoOver(reply); }
