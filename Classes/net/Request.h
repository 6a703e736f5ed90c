// The one shape of a game-server request class: a request name, a parameter object, an optional echo and one handler.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Adding a request "name" (copy data/ClickStarTran, or data/GetActiveTran for one without parameters), in
// the folder of the logic whose handler reads its reply:
//
//   Classes/<handler's subsystem>/NameTran.h
//     // Request "name": what it asks for.
//     #pragma once
//     #include "net/Request.h"
//     // Sends "a", "b" (the wire fields, in the order they are sent). Gives the handler X, under
//     // "oldParm". SomeLogic::nameOver reads "ret" (codes it judges) and "p" ("c", "d").
//     class NameTran : public RequestTo<NameTran> {
//     public:
//         NameTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("name", params, echo) {}
//     };
//
//   in the logic's installReplies() (run once at start-up by the shell, see shell/nav/ReplyRoutes):
//     NameTran::onReply([](engine::Dictionary* reply, const NameTran&) { SomeLogic::create()->nameOver(reply); });
//   and where the logic sends it: Transaction::send<NameTran>(params, echo);
//
// The header names the request, the wire fields and the reply fields once, so sender and reader agree in
// one place; it includes no header of the logic, the windows or the hub: the logic includes the request,
// never the other way round. One plain value the handler also needs and the server is not sent (an
// amount) comes with RequestWith<NameTran, Value> (see NewBillTran); more of them are members of the
// request class with getters, set by its constructor (see LoginTran). The reply fields all requests share
// ("t", "hp", "r", "d") and the shared result codes are applied by the layer before the handler runs
// (Transaction::onReplyField); the handler judges "ret" itself: only 0 is a success.
class Request : public Transaction {
public:
    static constexpr const char* kEchoKey = "oldParm";

    // The reply dictionary unchanged.
    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    // The request name, the parameter object and url().
    HttpRequset* returnHttpRequset() override;
    // Puts the echo into the reply under its key, then handle(); nothing without a reply dictionary.
    void callBack(engine::Ref* data) override;

    engine::Ref* params() const { return m_params.get(); }
    // The parameters when they are a dictionary, otherwise null.
    engine::Dictionary* paramDict() const { return dynamic_cast<engine::Dictionary*>(m_params.get()); }

protected:
    // params: a dictionary, an array or null (then "json=" stays empty). echo: what the handler needs
    // and the server does not get, stored in the reply under echoKey; null for none. Both are held until
    // the request object goes, so an echo the handler keeps from the reply stays valid.
    explicit Request(std::string name, engine::Ref* params = nullptr, engine::Ref* echo = nullptr,
                     const char* echoKey = kEchoKey);

    // The reply handler: one call of the logic singleton's handler, named after the request with "Over"
    // or "OK" (RequestTo calls the one its logic installed). The reply is never null.
    virtual void handle(engine::Dictionary* reply) = 0;
    // Where the request goes: the game server's address unless a request says otherwise.
    virtual std::string url() const;
    // The engine request's tag: the request name unless a request says otherwise (one with an empty name).
    virtual std::string tag() const { return m_name; }

    const std::string& name() const { return m_name; }
    // Logs a reply no handler was installed for.
    void noHandler() const;

private:
    std::string m_name;
    engine::RefPtr<engine::Ref> m_params;
    engine::RefPtr<engine::Ref> m_echo;
    const char* m_echoKey;
};

// A request whose reply goes to the one handler its logic installs (onReply), with the request itself for
// what it carries besides the reply. A reply that arrives before any handler is installed is logged and
// dropped: nothing else could judge it.
template <class Self>
class RequestTo : public Request {
public:
    using Handler = void (*)(engine::Dictionary* reply, const Self& request);
    using UnansweredHandler = void (*)(const Self& request);
    static void onReply(Handler handler) { s_handler = handler; }
    // For a request whose logic must hear that no usable reply came (see Transaction::onNoAnswer).
    static void onUnanswered(UnansweredHandler handler) { s_unanswered = handler; }

    void onNoAnswer() override {
        if (s_unanswered) s_unanswered(static_cast<const Self&>(*this));
    }

protected:
    using Request::Request;

    void handle(engine::Dictionary* reply) override {
        if (s_handler) {
            s_handler(reply, static_cast<const Self&>(*this));
        } else {
            noHandler();
        }
    }

private:
    static inline Handler s_handler = nullptr;
    static inline UnansweredHandler s_unanswered = nullptr;
};

// A request whose handler also gets one plain value the server is not sent.
template <class Self, class Value>
class RequestWith : public RequestTo<Self> {
public:
    const Value& value() const { return m_value; }

protected:
    RequestWith(std::string name, engine::Ref* params, Value value)
        : RequestTo<Self>(std::move(name), params), m_value(std::move(value)) {}

private:
    Value m_value;
};
