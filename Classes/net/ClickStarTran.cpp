// The "clickStar" request's descriptor and its hand-over to the logic.
#include "net/ClickStarTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the tap on a star guest and holds a second dictionary describing it, which callBack
// attaches to the reply before PlayerLogic handles it.
ClickStarTran::ClickStarTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* ClickStarTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* ClickStarTran::returnHttpRequset() {
    return HttpRequset::create("clickStar", m_params.get(), Global::instance()->gameServerUrl);
}

void ClickStarTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The reply is changed in place, so any "oldParm" the server sent would be replaced by the
    // echo.
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    PlayerLogic::create()->clickStarOver(reply);
}
