// The "fire" request's descriptor and its hand-over to the logic.
#include "net/FireTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the "fire" parameters to the game server and keeps the echo back until the reply arrives,
// when callBack joins the two for PlayerLogic.
FireTran::FireTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* FireTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* FireTran::returnHttpRequset() {
    return HttpRequset::create("fire", m_params.get(), Global::instance()->gameServerUrl);
}

void FireTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Must come before the hand-over, because the handler finds the echo inside the reply.
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    PlayerLogic::create()->fireFriendOver(reply);
}
