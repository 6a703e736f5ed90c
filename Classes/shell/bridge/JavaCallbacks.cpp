// Each handler runs on the main thread: the platform layer hands every callback over before it runs.
#include "shell/bridge/JavaCallbacks.h"

#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "login/NewCheckVersionScene.h"
#include "login/ServiceSDK.h"
#include "login/UUIDLoginLayer.h"
#include "platform/NativeCallbacks.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/sound/AudioSingle.h"

using platform::Callback;
using platform::CallbackArgs;

// Connects each native callback kind to the game code that handles it. Every handler captures
// nothing, takes from the arguments only the fields its kind uses, and forwards them to a
// singleton, a static function or, for a share authorization, a notification. Singletons are
// looked up when a callback fires, not during registration, so installing creates none of them. No
// state is kept here; uninstall clears the same kinds again.
void JavaCallbacks::install() {
    platform::setCallbackHandler(Callback::SystemVersion,
                                 [](const CallbackArgs& a) { Global::instance()->systemVersion = a.number; });
    platform::setCallbackHandler(Callback::MusicPlaybackFinished,
                                 [](const CallbackArgs&) { AudioSingle::share()->playNext(); });
    platform::setCallbackHandler(Callback::LocationUpdate, [](const CallbackArgs& a) {
        // Longitude goes first here, although LocationCoordinate lists latitude first. Both are
        // doubles, so swapped arguments would still compile and store a wrong position.
        LocationCpp::callIOSLocation()->setLocation(a.longitude, a.latitude);
    });
    platform::setCallbackHandler(Callback::LocationServiceState, [](const CallbackArgs& a) {
        LocationCpp::callIOSLocation()->setServiceState(a.number);
    });
    // The flag says whether the picture was replaced. On true, a head picture is scheduled for
    // upload; an album photo only has its window told.
    platform::setCallbackHandler(Callback::PictureReplaced,
                                 [](const CallbackArgs& a) { MangerCropperIconAndroid::refreshPicture(a.flag); });
    // An "authorize" ended: the share box (when one is open) reads "state" and "type" as texts.
    platform::setCallbackHandler(Callback::ShareAuthorized, [](const CallbackArgs& a) {
        // Both values travel as strings because the receiver reads texts: a true flag with number
        // 2 becomes state "1" and type "2".
        auto* answer = engine::Dictionary::create();
        answer->setObject(engine::String::create(a.flag ? "1" : "0"), "state");
        answer->setObject(engine::String::create(std::to_string(a.number)), "type");
        engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kShareAuthMessage, answer);
    });
    platform::setCallbackHandler(Callback::DeviceId,
                                 [](const CallbackArgs& a) { UUIDLoginLayer::deviceIdReturn(a.text); });
    platform::setCallbackHandler(Callback::ChannelInitResult,
                                 [](const CallbackArgs& a) { ServiceSDK::onChannelInitResult(a.flag); });
    platform::setCallbackHandler(Callback::ChannelLoginResult,
                                 [](const CallbackArgs& a) { ServiceSDK::onChannelLoginResult(a.flag); });
    platform::setCallbackHandler(Callback::ChannelRegisterResult,
                                 [](const CallbackArgs& a) { ServiceSDK::onChannelRegisterResult(a.flag); });
    platform::setCallbackHandler(Callback::ChannelLogoutRequest,
                                 [](const CallbackArgs&) { ServiceSDK::onChannelLogoutRequest(); });
    platform::setCallbackHandler(Callback::ChannelLogoutResult,
                                 [](const CallbackArgs& a) { ServiceSDK::onChannelLogoutResult(a.flag); });
    platform::setCallbackHandler(Callback::ChannelSessionId,
                                 [](const CallbackArgs& a) { ServiceSDK::onChannelSessionId(a.text); });
    // Unlike ChannelSessionId, which passes on only the text, this kind delivers the session text
    // and the user id in one call, so the receiver gets the pair together.
    platform::setCallbackHandler(Callback::ChannelSessionAndUserId, [](const CallbackArgs& a) {
        ServiceSDK::onChannelSessionAndUserId(a.text, a.userId);
    });
    platform::setCallbackHandler(Callback::VersionUpdateFlag,
                                 [](const CallbackArgs& a) { NewCheckVersionScene::onVersionUpdateFlag(a.flag); });
    platform::setCallbackHandler(Callback::VersionUpdateStarted,
                                 [](const CallbackArgs& a) { NewCheckVersionScene::onVersionUpdateStarted(a.flag); });
}

// Replaces each handler with null, one kind at a time. The list is kept by hand and must match
// install: a kind registered there but left out here would keep its handler after this call.
void JavaCallbacks::uninstall() {
    for (Callback kind :
         {Callback::SystemVersion, Callback::MusicPlaybackFinished, Callback::LocationUpdate,
          Callback::LocationServiceState, Callback::PictureReplaced, Callback::ShareAuthorized, Callback::DeviceId,
          Callback::ChannelInitResult, Callback::ChannelLoginResult, Callback::ChannelRegisterResult,
          Callback::ChannelLogoutRequest, Callback::ChannelLogoutResult, Callback::ChannelSessionId,
          Callback::ChannelSessionAndUserId, Callback::VersionUpdateFlag, Callback::VersionUpdateStarted})
        platform::setCallbackHandler(kind, nullptr);
}
