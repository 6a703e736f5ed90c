// The "useItem" reply's hand-over to the item logic.
#include "data/UseItemTran.h"

#include "data/ItemLogic.h"

void UseItemTran::handle(engine::Dictionary* reply) { ItemLogic::create()->useItemOK(reply); }
