// The "addNeighborByPhones" reply's hand-over to the player logic.
#include "data/AddNeiByPhoneTran.h"

#include "data/PlayerLogic.h"

void AddNeiByPhoneTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->importFriendsByPhoneOK(reply); }
