// The "version" request's descriptor and its reply: the resource version, then the configuration download.
#include "net/VersionTran.h"

#include "data/ConfigLogic.h"
#include "data/ReplyValues.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "net/HttpRequset.h"
#include "shell/hub/Global.h"

VersionTran::VersionTran() : m_params(engine::Dictionary::create()) {
    m_params->setObject(engine::String::create("v"), "v");
}

engine::Ref* VersionTran::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* VersionTran::returnHttpRequset() {
    return HttpRequset::create("version", m_params.get(), Global::instance()->configUrl + "version.json");
}

void VersionTran::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Nobody waits on this request: a refusal is only logged and the version stays.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "version: 系统错误(错误码%d)", ret);
        return;
    }
    Global::instance()->resourceVersion = ReplyValues::text(reply, "v");
    ConfigLogic::create()->toSence();
}
