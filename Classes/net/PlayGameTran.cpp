// The "playGame" request's descriptor and its hand-over to the logic.
#include "net/PlayGameTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Builds the HTTP request from the held parameters and the current game server address, then hands
// a dictionary reply to the logic unchanged.
PlayGameTran::PlayGameTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* PlayGameTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* PlayGameTran::returnHttpRequset() {
    return HttpRequset::create("playGame", m_params.get(), Global::instance()->gameServerUrl);
}

void PlayGameTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // The cast gives null for a null or non-dictionary reply, which ends here silently.
    if (!reply) return;
    PlayerLogic::create()->playGameOK(reply);
}
