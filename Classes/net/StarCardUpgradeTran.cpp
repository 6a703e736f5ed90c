// The "starCardLvUp" request's descriptor and its hand-over to the star-card logic.
#include "net/StarCardUpgradeTran.h"

#include <utility>

#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Carries a card's code past the round trip: the parameters go into the form, while m_code waits
// in this object until callBack() hands it to StarCardLogic with the reply.
StarCardUpgradeTran::StarCardUpgradeTran(engine::Dictionary* params, std::string code)
    : m_params(params), m_code(std::move(code)) {}

engine::Ref* StarCardUpgradeTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarCardUpgradeTran::returnHttpRequset() {
    return HttpRequset::create("starCardLvUp", m_params.get(), Global::instance()->gameServerUrl);
}

void StarCardUpgradeTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    // A failed cast gives null, so serv_upgradeCard() runs only with a dictionary.
    if (!reply) return;
    StarCardLogic::create()->serv_upgradeCard(reply, m_code);
}
