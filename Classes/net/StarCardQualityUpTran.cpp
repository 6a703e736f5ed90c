// The "starCardQualityUp" request's descriptor and its hand-over to the star-card logic.
#include "net/StarCardQualityUpTran.h"

#include "data/ReplyValues.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"
#include "staff/StarCardLogic.h"

// Sends the parameters as "starCardQualityUp" and reads them again when the reply arrives, to tell
// the star-card logic which card the result belongs to.
StarCardQualityUpTran::StarCardQualityUpTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* StarCardQualityUpTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* StarCardQualityUpTran::returnHttpRequset() {
    return HttpRequset::create("starCardQualityUp", m_params.get(), Global::instance()->gameServerUrl);
}

void StarCardQualityUpTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The code comes from m_params, so the dictionary must still hold the sent "code" at this
    // point; no separate echo is kept.
    StarCardLogic::create()->qualityUpCallBack(reply, ReplyValues::text(m_params.get(), "code"));
}
