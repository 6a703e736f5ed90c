// The "takeActive" reply's hand-over to the player logic.
#include "data/TakeActiveTran.h"

#include "data/PlayerLogic.h"

void TakeActiveTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->takeActiveOver(reply, value()); }
