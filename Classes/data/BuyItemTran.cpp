// The "buyItem" reply's hand-over to the item logic.
#include "data/BuyItemTran.h"

#include "data/ItemLogic.h"

void BuyItemTran::handle(engine::Dictionary* reply) { ItemLogic::create()->buyItemOk(reply); }
