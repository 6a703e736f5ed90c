// The "getItems" reply's hand-over to the player logic.
#include "data/LoadItemsTran.h"

#include "data/PlayerLogic.h"

void LoadItemsTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loadItemsOk(reply); }
