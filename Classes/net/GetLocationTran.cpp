// The "getNearbyNeighbors" request's descriptor and its hand-over to the logic.
#include "net/GetLocationTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends "getNearbyNeighbors" without parameters and passes the reply, unchanged, to PlayerLogic.
engine::Ref* GetLocationTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* GetLocationTran::returnHttpRequset() {
    return HttpRequset::create("getNearbyNeighbors", nullptr, Global::instance()->gameServerUrl);
}

void GetLocationTran::callBack(engine::Ref* data) {
    // The handler runs even when data is null or no dictionary; it then receives null.
    PlayerLogic::create()->loadLocationFriendOK(dynamic_cast<engine::Dictionary*>(data));
}
