// The "addNeighborByPhones" request's descriptor and its hand-over to the logic.
#include "net/AddNeiByPhoneTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the phone-book object to the game server and reports the reply to PlayerLogic; the reply
// passes through parseResponse unchanged.
AddNeiByPhoneTran::AddNeiByPhoneTran(engine::Ref* params) : m_params(params) {}

engine::Ref* AddNeiByPhoneTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* AddNeiByPhoneTran::returnHttpRequset() {
    return HttpRequset::create("addNeighborByPhones", m_params.get(), Global::instance()->gameServerUrl);
}

void AddNeiByPhoneTran::callBack(engine::Ref* data) {
    // A reply that is not a dictionary becomes null here, and the handler is still called.
    PlayerLogic::create()->importFriendsByPhoneOK(dynamic_cast<engine::Dictionary*>(data));
}
