// The "hireStar" request's descriptor and its hand-over to the logic.
#include "net/StarHireTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Sends the hiring parameters and returns them to PlayerLogic inside the reply, since
// parseResponse() adds nothing itself.
StarHireTran::StarHireTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* StarHireTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarHireTran::returnHttpRequset() {
    return HttpRequset::create("hireStar", m_params.get(), Global::instance()->gameServerUrl);
}

// Also runs for a reply without an integer "ret"; onCompleted() has then set it to 9001.
void StarHireTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    if (m_params) reply->setObject(m_params.get(), "param");
    PlayerLogic::create()->hireStarOver(reply);
}
