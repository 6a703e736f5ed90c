// The "hire" request's descriptor and its hand-over to the logic.
#include "net/HireTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

HireTran::HireTran(engine::Dictionary* params, engine::Dictionary* echo) : m_params(params), m_echo(echo) {}

engine::Ref* HireTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* HireTran::returnHttpRequset() {
    return HttpRequset::create("hire", m_params.get(), Global::instance()->gameServerUrl);
}

void HireTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    if (m_echo) reply->setObject(m_echo.get(), "oldParm");
    PlayerLogic::create()->hireFriendOver(reply);
}
