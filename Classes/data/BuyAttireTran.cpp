// The "buyAttire" reply's hand-over to the player logic.
#include "data/BuyAttireTran.h"

#include "data/PlayerLogic.h"

void BuyAttireTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->buyAttireOk(reply); }
