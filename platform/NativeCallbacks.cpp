// Hands each native callback over to the main thread and runs the handler registered for its kind.
#include "platform/NativeCallbacks.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace platform {
namespace {

// Carries native callbacks from whatever thread raises them to the main thread. Each on...
// function packs its parameters into a CallbackArgs and gives it to postCallback, which queues a
// call of runCallback with the scheduler. There the handler is looked up by kind and run, followed
// by the observer. The lookup happens at that moment and not at posting, so a handler registered
// in between still gets the callback. Handlers and observer live in one registry, and its mutex
// covers each access from the threads involved.
struct Registry {
    std::mutex mutex;
    std::map<Callback, CallbackHandler> handlers;
    CallbackObserver observer;
};

// The static is built on first use, which C++ makes thread-safe, so no start-up order has to be
// kept.
Registry& registry() {
    static Registry r;
    return r;
}

// Runs on the main thread, from the director's drain of the main-thread queue.
void runCallback(Callback kind, const CallbackArgs& args) {
    Registry& r = registry();
    // Both are copied under the lock, so a handler may replace or remove its own entry without
    // destroying the function that is running. An observer set from inside the handler hears only
    // later callbacks.
    CallbackHandler handler;
    CallbackObserver observer;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.handlers.find(kind);
        if (it != r.handlers.end()) handler = it->second;
        observer = r.observer;
    }
    // Handlers run unlocked: they may register handlers or post further callbacks.
    if (handler) {
        handler(args);
    } else {
        engine::log(engine::LogLevel::Warn, "native callback %s has no handler; ignored", callbackName(kind));
    }
    // Told after the handler has returned, and also when there was none; the last argument is then
    // false.
    if (observer) observer(kind, args, static_cast<bool>(handler));
}

// The three helpers fill one field each and leave the rest as CallbackArgs initialises them.
CallbackArgs withFlag(bool flag) {
    CallbackArgs a;
    a.flag = flag;
    return a;
}

CallbackArgs withNumber(int number) {
    CallbackArgs a;
    a.number = number;
    return a;
}

CallbackArgs withText(const std::string& text) {
    CallbackArgs a;
    a.text = text;
    return a;
}

}  // namespace

const char* callbackName(Callback kind) {
    // With no default label, compilers can warn when a new Callback value lacks a case. The return
    // after the switch serves values outside the enumeration.
    switch (kind) {
        case Callback::SurfaceCreated: return "SurfaceCreated";
        case Callback::SystemVersion: return "SystemVersion";
        case Callback::MusicPlaybackFinished: return "MusicPlaybackFinished";
        case Callback::LocationUpdate: return "LocationUpdate";
        case Callback::LocationServiceState: return "LocationServiceState";
        case Callback::DeviceId: return "DeviceId";
        case Callback::PictureReplaced: return "PictureReplaced";
        case Callback::ShareAuthorized: return "ShareAuthorized";
        case Callback::ChannelInitResult: return "ChannelInitResult";
        case Callback::ChannelLoginResult: return "ChannelLoginResult";
        case Callback::ChannelRegisterResult: return "ChannelRegisterResult";
        case Callback::ChannelLogoutRequest: return "ChannelLogoutRequest";
        case Callback::ChannelLogoutResult: return "ChannelLogoutResult";
        case Callback::ChannelSessionId: return "ChannelSessionId";
        case Callback::ChannelSessionAndUserId: return "ChannelSessionAndUserId";
        case Callback::VersionUpdateFlag: return "VersionUpdateFlag";
        case Callback::VersionUpdateStarted: return "VersionUpdateStarted";
    }
    return "Unknown";
}

void setCallbackHandler(Callback kind, CallbackHandler handler) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (handler) {
        r.handlers[kind] = std::move(handler);
    } else {
        // An empty handler unregisters the kind, so the map never holds one that cannot be called.
        r.handlers.erase(kind);
    }
}

void clearCallbackHandlers() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The observer stays set. Callbacks already queued still run, find no handler and are logged
    // as ignored.
    r.handlers.clear();
}

void setCallbackObserver(CallbackObserver observer) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // There is one observer at a time: a new one replaces the old, and an empty one turns
    // observing off.
    r.observer = std::move(observer);
}

void postCallback(Callback kind, CallbackArgs args) {
    // The closure owns its arguments, so the caller's strings may be gone by the time the main
    // thread runs it.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [kind, args = std::move(args)] { runCallback(kind, args); });
}

void onSurfaceCreated(int width, int height) {
    CallbackArgs a;
    a.width = width;
    a.height = height;
    postCallback(Callback::SurfaceCreated, std::move(a));
}

void onSystemVersion(int version) { postCallback(Callback::SystemVersion, withNumber(version)); }
void onMusicPlaybackFinished() { postCallback(Callback::MusicPlaybackFinished, {}); }

void onLocationUpdate(double longitude, double latitude) {
    CallbackArgs a;
    // Longitude comes first: onLocationUpdate(116.3, 39.9) gives longitude 116.3 and latitude
    // 39.9.
    a.longitude = longitude;
    a.latitude = latitude;
    postCallback(Callback::LocationUpdate, std::move(a));
}

void onLocationServiceState(int state) { postCallback(Callback::LocationServiceState, withNumber(state)); }
void onDeviceId(const std::string& deviceId) { postCallback(Callback::DeviceId, withText(deviceId)); }
void onPictureReplaced(bool replaced) { postCallback(Callback::PictureReplaced, withFlag(replaced)); }

void onShareAuthorized(bool state, int serviceCode) {
    // Uses two fields: onShareAuthorized(true, 5) arrives as flag true and number 5.
    CallbackArgs a = withFlag(state);
    a.number = serviceCode;
    postCallback(Callback::ShareAuthorized, std::move(a));
}

void onChannelInitResult(bool ok) { postCallback(Callback::ChannelInitResult, withFlag(ok)); }
void onChannelLoginResult(bool ok) { postCallback(Callback::ChannelLoginResult, withFlag(ok)); }
void onChannelRegisterResult(bool ok) { postCallback(Callback::ChannelRegisterResult, withFlag(ok)); }
void onChannelLogoutRequest() { postCallback(Callback::ChannelLogoutRequest, {}); }
void onChannelLogoutResult(bool ok) { postCallback(Callback::ChannelLogoutResult, withFlag(ok)); }
void onChannelSessionId(const std::string& sessionId) { postCallback(Callback::ChannelSessionId, withText(sessionId)); }

void onChannelSessionAndUserId(const std::string& sessionId, const std::string& userId) {
    // The session id travels in text, as it does for onChannelSessionId, and the user id has its
    // own field. The two kinds differ, so each needs its own handler.
    CallbackArgs a = withText(sessionId);
    a.userId = userId;
    postCallback(Callback::ChannelSessionAndUserId, std::move(a));
}

void onVersionUpdateFlag(bool flag) { postCallback(Callback::VersionUpdateFlag, withFlag(flag)); }
void onVersionUpdateStarted(bool started) { postCallback(Callback::VersionUpdateStarted, withFlag(started)); }

}  // namespace platform
