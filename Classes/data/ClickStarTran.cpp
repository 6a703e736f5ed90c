// The "clickStar" reply's hand-over to the player logic.
#include "data/ClickStarTran.h"

#include "data/PlayerLogic.h"

void ClickStarTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->clickStarOver(reply); }
