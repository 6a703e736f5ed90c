// The "getNearbyNeighbors" reply's hand-over to the player logic.
#include "data/GetLocationTran.h"

#include "data/PlayerLogic.h"

void GetLocationTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loadLocationFriendOK(reply); }
