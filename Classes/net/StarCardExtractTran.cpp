// The "drawStarCard" request's descriptor and its hand-over to the star-card logic.
#include "net/StarCardExtractTran.h"

#include "data/ReplyValues.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Sends the draw parameters as "drawStarCard" and keeps them for the reply, because the logic is
// told which type of draw was asked for.
StarCardExtractTran::StarCardExtractTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* StarCardExtractTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarCardExtractTran::returnHttpRequset() {
    return HttpRequset::create("drawStarCard", m_params.get(), Global::instance()->gameServerUrl);
}

void StarCardExtractTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The type is read from the sent parameters, not from the reply: a request sent with "type" 2
    // reaches the handler as a paid draw.
    StarCardLogic::create()->serv_extractCard(reply, ReplyValues::integer(m_params.get(), "type"));
}
