// The "sceneLevelUp" request's descriptor and its hand-over to the map logic.
#include "net/SceneTran.h"

#include "club/MapLogic.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

SceneTran::SceneTran(engine::Dictionary* params) : m_params(params) {}

engine::Ref* SceneTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* SceneTran::returnHttpRequset() {
    return HttpRequset::create("sceneLevelUp", m_params.get(), Global::instance()->gameServerUrl);
}

void SceneTran::callBack(engine::Ref* data) { MapLogic::create()->sceneLevelUpOver(dynamic_cast<engine::Dictionary*>(data)); }
