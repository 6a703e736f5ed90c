// The "updateSize" request's descriptor and its hand-over to the map logic.
#include "net/ExtendTran.h"

#include "club/MapLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

ExtendTran::ExtendTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* ExtendTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* ExtendTran::returnHttpRequset() {
    return HttpRequset::create("updateSize", m_params.get(), Global::instance()->gameServerUrl);
}

void ExtendTran::callBack(engine::Ref* data) { MapLogic::create()->landLevelUpOver(dynamic_cast<engine::Dictionary*>(data)); }
