// The "bindingSpreader" request's descriptor and its hand-over to the logic.
#include "net/BindingSpreaderTran.h"

#include "data/PlayerLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

// Posts the promoter code and keeps its parameters after sending, since the handler needs them
// along with the reply.
BindingSpreaderTran::BindingSpreaderTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* BindingSpreaderTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* BindingSpreaderTran::returnHttpRequset() {
    return HttpRequset::create("bindingSpreader", m_params.get(), Global::instance()->gameServerUrl);
}

void BindingSpreaderTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // The parameters go as a second argument, so the reply itself stays as it arrived, with no
    // "oldParm" added.
    PlayerLogic::create()->bindingSpreaderOver(reply, m_params.get());
}
