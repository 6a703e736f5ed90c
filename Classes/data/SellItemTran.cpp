// The "sellItem" reply's hand-over to the item logic.
#include "data/SellItemTran.h"

#include "data/ItemLogic.h"

void SellItemTran::handle(engine::Dictionary* reply) { ItemLogic::create()->sellItemOK(reply); }
