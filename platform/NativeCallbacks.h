// Native callbacks the Java side calls, from any thread: each runs its registered handler on the main thread.
#pragma once

#include <functional>
#include <string>

namespace platform {

// One kind per native callback; the game registers a handler for each kind it acts on.
enum class Callback {
    SurfaceCreated,         // the drawing surface was (re)created: width, height
    SystemVersion,          // the platform's SDK version: number
    MusicPlaybackFinished,  // a streamed song ended
    LocationUpdate,         // the position: longitude, latitude
    LocationServiceState,   // the position service's state: number
    DeviceId,               // the device id: text
    PictureReplaced,        // a "replace_icon" ended: flag = the picture was replaced
    ShareAuthorized,        // an "authorize" ended: flag = state, number = service code
    ChannelInitResult,      // channel platform results: flag
    ChannelLoginResult,
    ChannelRegisterResult,
    ChannelLogoutRequest,  // the platform asks the game to log out
    ChannelLogoutResult,
    ChannelSessionId,         // text = session id
    ChannelSessionAndUserId,  // text = session id, userId = user id
    VersionUpdateFlag,        // flag
    VersionUpdateStarted,     // flag
};

// Stable name of a kind, for logs and traces.
const char* callbackName(Callback kind);

// The arguments of any callback; each kind fills only the fields listed beside it above.
struct CallbackArgs {
    bool flag = false;
    int number = 0;
    int width = 0;
    int height = 0;
    double longitude = 0;
    double latitude = 0;
    std::string text;
    std::string userId;
};

using CallbackHandler = std::function<void(const CallbackArgs&)>;

// Replaces the handler of a kind (nullptr removes it). The handler is looked up when the callback runs
// on the main thread, so one registered after the Java side called still receives it.
void setCallbackHandler(Callback kind, CallbackHandler handler);
void clearCallbackHandlers();

// Called after each callback ran on the main thread, handled or not (the host traces them).
// Session ids reach it too: observers must not print CallbackArgs::text of the channel kinds.
using CallbackObserver = std::function<void(Callback, const CallbackArgs&, bool handled)>;
void setCallbackObserver(CallbackObserver observer);

// Queues the callback for the main thread; safe from any thread. The typed entries below use it.
void postCallback(Callback kind, CallbackArgs args);

// Entry points of the Java side. A Java boolean counts as true when its byte is not zero.
void onSurfaceCreated(int width, int height);
void onSystemVersion(int version);
void onMusicPlaybackFinished();
void onLocationUpdate(double longitude, double latitude);
void onLocationServiceState(int state);
void onDeviceId(const std::string& deviceId);
void onPictureReplaced(bool replaced);
void onShareAuthorized(bool state, int serviceCode);
void onChannelInitResult(bool ok);
void onChannelLoginResult(bool ok);
void onChannelRegisterResult(bool ok);
void onChannelLogoutRequest();
void onChannelLogoutResult(bool ok);
void onChannelSessionId(const std::string& sessionId);
void onChannelSessionAndUserId(const std::string& sessionId, const std::string& userId);
void onVersionUpdateFlag(bool flag);
void onVersionUpdateStarted(bool started);

}  // namespace platform
