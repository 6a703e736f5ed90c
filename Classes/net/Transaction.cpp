// The request layer: building the form, posting it through the engine's HTTP client and the shared reply handling.
#include "net/Transaction.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "net/HttpRequset.h"
#include "net/JsonDictCodec.h"
#include "net/NetNotifications.h"
#include "net/ReplyValues.h"
#include "net/RequestBoxes.h"
#include "net/RequestSession.h"

namespace {

constexpr const char* kSystemError = "MsgCommand_SYSTEM_ERROR";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Handlers by key or owner, in the order of their first registration.
template <class Handler>
using Registry = std::vector<std::pair<std::string, Handler>>;

template <class Handler>
void enter(Registry<Handler>& registry, const std::string& key, Handler handler) {
    for (auto& [known, slot] : registry)
        if (known == key) {
            slot = std::move(handler);
            return;
        }
    registry.emplace_back(key, std::move(handler));
}

Registry<Transaction::FieldHandler>& fieldHandlers() {
    static Registry<Transaction::FieldHandler> handlers;
    return handlers;
}

Registry<std::function<void()>>& lostReactions() {
    static Registry<std::function<void()>> reactions;
    return reactions;
}

std::string paramsJson(engine::Ref* params) {
    if (const auto* dict = dynamic_cast<const engine::Dictionary*>(params))
        return JsonDictCodec::serializeDictionary(dict);
    if (const auto* array = dynamic_cast<const engine::Array*>(params))
        return JsonDictCodec::serializeDictionary(array);
    return {};
}

}  // namespace

std::string Transaction::formEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Transaction::formBody(std::string_view name, std::string_view json) {
    const RequestSession& session = RequestSession::current();
    std::string body = "fn=" + formEncode(name) + "&s=" + formEncode(session.sessionText) + "&json=" + formEncode(json);
    if (session.loginValue > 0) body += "&lt=" + std::to_string(session.loginValue);
    return body;
}

void Transaction::onReplyField(const std::string& key, FieldHandler handler) {
    enter(fieldHandlers(), key, std::move(handler));
}

void Transaction::onSessionLost(const std::string& owner, std::function<void()> reaction) {
    enter(lostReactions(), owner, std::move(reaction));
}

void Transaction::commit() {
    HttpRequset* descriptor = returnHttpRequset();
    if (!descriptor) return;
    const std::string name = descriptor->getName();
    const std::string tag = descriptor->getTag();

    auto* request = engine::HttpRequest::create();
    request->setUrl(descriptor->getUrl());
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setHeaders({kContentType});
    request->setRequestData(formBody(name, paramsJson(descriptor->getParams())));
    request->setTag(tag);
    // The engine request holds this object as its target until the reply has been delivered.
    request->setResponseCallback(this, [this](engine::HttpResponse* response) {
        onCompleted(response ? response->getHttpRequest() : nullptr, response);
    });
    engine::HttpClient::getInstance()->send(request);
}

void Transaction::showUnknownCode(int ret) {
    char text[64];
    std::snprintf(text, sizeof text, kUnknownCodeFormat, ret);
    RequestBoxes::get().closeWaitWin();
    RequestBoxes::get().showMsgBox(text);
}

void Transaction::transportFailed(const std::string& name) {
    RequestBoxes::get().closeWaitWin();
    RequestBoxes::get().showMsgForHelp(kNetworkErrorText, kSystemError);
    sessionLost();
    engine::log(engine::LogLevel::Warn, "request %s failed: no usable reply", name.c_str());
}

void Transaction::sessionRefused(const std::string& name, int ret) {
    RequestBoxes::get().showMessageBoxNotGuider(ret == -1 ? kServerErrorText : kOtherDeviceText, kSystemError,
                                                kSystemError);
    sessionLost();
    engine::log(engine::LogLevel::Warn, "request %s: session refused (ret %d)", name.c_str(), ret);
}

void Transaction::sessionLost() {
    // A copy: a reaction may register another.
    const auto reactions = lostReactions();
    for (const auto& [owner, reaction] : reactions)
        if (reaction) reaction();
}

void Transaction::applySharedFields(engine::Dictionary* reply) {
    const auto handlers = fieldHandlers();
    for (const auto& [key, handler] : handlers)
        if (engine::Ref* value = reply->objectForKey(key); value && handler) handler(value);
}

void Transaction::onCompleted(engine::Ref* /*sender*/, engine::HttpResponse* response) {
    if (!response) return;
    // The engine request lets go of this object only after this call returns.
    const std::string name = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    if (!response->isSucceed()) {
        transportFailed(name);
        return onNoAnswer();
    }
    // Anything but one JSON object of bounded size and shape (a proxy's page, a cut-off body, a flood)
    // is no answer from the game server.
    const std::string& body = response->getResponseData();
    engine::Dictionary* reply =
        body.size() > kMaxReplyBytes
            ? nullptr
            : JsonDictCodec::deserializeObject(body, JsonDictCodec::Limits{kMaxReplyDepth, kMaxReplyValues});
    if (!reply) {
        transportFailed(name);
        return onNoAnswer();
    }

    // Only an integer is a result; "E106" or 1.5 read by their leading digits would pass as success.
    const std::optional<int> code = ReplyValues::exactInteger(reply, "ret");
    const bool present = ReplyValues::has(reply, "ret");
    if (!code) {
        engine::log(engine::LogLevel::Warn, "request %s: protocol error (%s), handed on as code %d", name.c_str(),
                    present ? "\"ret\" is no integer" : "no \"ret\"", kProtocolErrorCode);
        // Nothing of a broken reply is applied; its handler meets a code it does not know and fails the
        // way it fails for any such code (the failure box, or a log line where nobody waits).
        reply->setObject(engine::String::create(std::to_string(kProtocolErrorCode)), "ret");
        return callBack(parseResponse(reply));
    }
    const int ret = *code;
    switch (ret) {
        case -1:
        case -2: sessionRefused(name, ret); return onNoAnswer();
        case 105:
            engine::NotificationCenter::getInstance()->postNotification(NetNotifications::kMsgCommandCoinsNotenough);
            return onNoAnswer();
        case 106:
            engine::NotificationCenter::getInstance()->postNotification(NetNotifications::kMsgCommandCashNotenough);
            return onNoAnswer();
        case 121:
            engine::NotificationCenter::getInstance()->postNotification(
                NetNotifications::kMsgCommandPartypointNotenough);
            return onNoAnswer();
        default: break;
    }
    applySharedFields(reply);
    callBack(parseResponse(reply));
}
