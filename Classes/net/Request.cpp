// The common request shape: the descriptor from name, parameters and address, and the echo put into the reply.
#include "net/Request.h"

#include <utility>

#include "engine/core/Log.h"
#include "net/HttpRequset.h"
#include "net/RequestSession.h"

// Holds the name, parameters and echo from construction until the reply is delivered:
// returnHttpRequset() builds the outgoing descriptor from the first two, and callBack() later
// joins the echo to the reply and passes it to the subclass's handle().
Request::Request(std::string name, engine::Ref* params, engine::Ref* echo, const char* echoKey)
    : m_name(std::move(name)), m_params(params), m_echo(echo), m_echoKey(echoKey) {}

engine::Ref* Request::parseResponse(engine::Dictionary* reply) { return reply; }

HttpRequset* Request::returnHttpRequset() {
    HttpRequset* descriptor = HttpRequset::create(m_name, m_params.get(), url());
    descriptor->setTag(tag());
    return descriptor;
}

std::string Request::url() const { return RequestSession::current().gameServerUrl; }

void Request::callBack(engine::Ref* data) {
    auto* reply = dynamic_cast<engine::Dictionary*>(data);
    if (!reply) return;
    // Stored before handle() runs, because the handler is given the reply and no separate echo
    // argument; with a null echo the reply goes on as it came.
    if (m_echo) reply->setObject(m_echo.get(), m_echoKey);
    handle(reply);
}

void Request::noHandler() const {
    engine::log(engine::LogLevel::Error, "request \"%s\": no reply handler installed; the reply is dropped",
                m_name.c_str());
}
