// The "updateSignText" reply's hand-over to the player logic.
#include "data/SetSignTextTran.h"

#include "data/PlayerLogic.h"

void SetSignTextTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->setSignTextOK(reply); }
