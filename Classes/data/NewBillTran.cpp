// The "newBill" reply's hand-over to the player logic.
#include "data/NewBillTran.h"

#include "data/PlayerLogic.h"

void NewBillTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->newBillOK(reply, value()); }
