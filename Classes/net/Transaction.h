// Base of every game-server request: the wire form, the one POST per request and the reply fields all requests share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
class HttpResponse;
}  // namespace engine

class HttpRequset;

// A game request class derives from Request (net/Request.h), which gives the three operations below
// their one shape; deriving from Transaction directly is for a request of another shape. A logic
// singleton constructs it, calls commit() once (Transaction::send) and lets go of its own reference:
// the engine request keeps the request object alive until its reply has been handled. Main thread only.
class Transaction : public engine::Ref {
public:
    static constexpr const char* kContentType = "Content-Type: application/x-www-form-urlencoded";
    static constexpr const char* kNetworkErrorText = "老板,您的网络出故障,请重新尝试!";
    static constexpr const char* kServerErrorText = "服务器系统错误，请重新登陆";
    static constexpr const char* kOtherDeviceText = "您的账号在其他设备上登陆，请您重新登陆";
    // What a handler the player waits on shows for a result code it does not know.
    static constexpr const char* kUnknownCodeFormat = "系统错误(错误码%d)";
    // The result a reply that breaks the protocol is handed on with: "ret" missing or not an integer
    // ("E106", 1.5, true, a list), on every request, so no reply without a result passes for a success. The handler takes it for a code
    // it does not know, so the player waiting sees "系统错误(错误码9001)" and a background request only
    // logs it; no server code is 9001.
    static constexpr int kProtocolErrorCode = 9001;
    // Game replies are a few kilobytes; a body past this is no answer of the game server and is not
    // parsed (the HTTP client's own cap is far larger, for downloads).
    static constexpr std::size_t kMaxReplyBytes = 4u << 20;
    // Bounds of the parsed reply tree, so that no reply can make one frame take seconds.
    static constexpr int kMaxReplyDepth = 64;
    static constexpr std::size_t kMaxReplyValues = 200000;

    // Takes the reply dictionary and returns what callBack receives.
    virtual engine::Ref* parseResponse(engine::Dictionary* reply) = 0;
    // A newly built (autoreleased) descriptor of the request.
    virtual HttpRequset* returnHttpRequset() = 0;
    // Hands the parsed reply to the logic.
    virtual void callBack(engine::Ref* data) = 0;
    // Told, after the layer's own box, when the reply will never reach callBack: no usable reply, a
    // refused session or a shared shortage code. A request whose owner holds a claim while it waits (a
    // busy flag) lets go of it here. Nothing by default.
    virtual void onNoAnswer() {}

    // Posts "fn=NAME&s=SESSION&json=JSON[&lt=N]", every value percent-encoded, to the descriptor's URL.
    void commit();
    // The engine's delivery of the reply, on the main thread.
    void onCompleted(engine::Ref* sender, engine::HttpResponse* response);

    // application/x-www-form-urlencoded encoding: letters, digits and "-._~" stay, every other byte
    // becomes "%XY", so no value can add a field or lose a "+".
    static std::string formEncode(std::string_view text);
    // The body commit() sends for a request name and JSON text with the request session's values.
    static std::string formBody(std::string_view name, std::string_view json);
    // For a handler the player waits on that met a result code it does not know: closes the wait
    // window and shows "系统错误(错误码%d)". The handler changes nothing else.
    static void showUnknownCode(int ret);

    // ---- what the game gives the layer at start-up (InitCommand) ----
    // The handler of a reply field all requests share, given the field's object. For every reply the
    // layer passes on, it calls the handlers of the fields the reply holds in the order their keys were
    // first registered, before the request class; registering a key again replaces its handler in place.
    using FieldHandler = std::function<void(engine::Ref* value)>;
    static void onReplyField(const std::string& key, FieldHandler handler);
    // What an owner does once a request has left the session in doubt (no usable reply, or "ret" -1 or
    // -2), after the layer's box; registering an owner again replaces its reaction in place.
    static void onSessionLost(const std::string& owner, std::function<void()> reaction);

    // Commits a new request object of class T and lets go of the creator's reference.
    template <class T, class... Args>
    static void send(Args&&... args) {
        T* tran = new T(std::forward<Args>(args)...);
        tran->commit();
        tran->release();
    }

protected:
    Transaction() = default;

private:
    // The network box, then the registered lost-session reactions (the heartbeat stopped, the login
    // guards cleared): what every failure that leaves the session in doubt does.
    static void transportFailed(const std::string& name);
    static void sessionRefused(const std::string& name, int ret);
    static void sessionLost();
    static void applySharedFields(engine::Dictionary* reply);
};
