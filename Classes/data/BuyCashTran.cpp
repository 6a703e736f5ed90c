// The "buyCash" reply's hand-over to the player logic.
#include "data/BuyCashTran.h"

#include "data/PlayerLogic.h"

void BuyCashTran::handle(engine::Dictionary* /*reply*/) { PlayerLogic::create()->buyCashOK(); }
