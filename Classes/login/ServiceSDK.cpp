// The channel platform's outbound messages and the callbacks that answer them.
#include "login/ServiceSDK.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "login/LoginNotifications.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "social/SocialNotifications.h"

namespace {

// The result travels as the notification's object, a string of "1" or "0", so observers compare
// text and not a flag.
void postResult(const char* name, bool ok) {
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::create(ok ? "1" : "0"));
}

}  // namespace

void ServiceSDK::ServicePause() {}

void ServiceSDK::ServiceInit() { sendPlatformMessage("serviceInit"); }

void ServiceSDK::ServiceLogin() { sendPlatformMessage("serviceLogin"); }

void ServiceSDK::ServiceRegister() { sendPlatformMessage("serviceRegister"); }

void ServiceSDK::ServiceSID() { sendPlatformMessage("serviceSID"); }

void ServiceSDK::ServiceLogout() { sendPlatformMessage("serviceLogout"); }

void ServiceSDK::ServicePay(const std::string& orderId, int amount, const std::string& productId) {
    // Order "A7", amount 30 and product "gold" go out as "A7/30/gold".
    sendPlatformMessage("dreskpay", orderId + "/" + std::to_string(amount) + "/" + productId);
}

void ServiceSDK::ServiceInitReturn(bool ok) { postResult(LoginNotifications::kServiceInit, ok); }

void ServiceSDK::ServiceLoginReturn(bool ok) { postResult(LoginNotifications::kServiceLoginFin, ok); }

void ServiceSDK::ServiceRegisterReturn(bool ok) { postResult(LoginNotifications::kServiceRegisterFin, ok); }

// This name comes from the social notifications, unlike the other three results, so observers of a
// logout must use that one.
void ServiceSDK::ServiceLogoutReturn(bool ok) { postResult(SocialNotifications::kServiceLogout, ok); }

// Hands over no id: the session id has to be in sid before this call.
void ServiceSDK::ServiceSIDReturn() { Screens::get().channelSessionReported(); }

// The channel is read at the moment of the report, from the game's global state.
void ServiceSDK::ServiceSid_UinReturn() { Screens::get().channelSessionAndUserReported(Global::instance()->channelId); }

void ServiceSDK::onChannelInitResult(bool ok) { ServiceInitReturn(ok); }

void ServiceSDK::onChannelLoginResult(bool ok) { ServiceLoginReturn(ok); }

void ServiceSDK::onChannelRegisterResult(bool ok) { ServiceRegisterReturn(ok); }

// A logout begun on the platform's side is answered with the ordinary outbound message; its result
// arrives separately through onChannelLogoutResult.
void ServiceSDK::onChannelLogoutRequest() { ServiceLogout(); }

void ServiceSDK::onChannelLogoutResult(bool ok) { ServiceLogoutReturn(ok); }

void ServiceSDK::onChannelSessionId(const std::string& sessionId) {
    // Stored before the report, since whoever handles it finds the id in this static. uin keeps
    // its earlier value.
    sid = sessionId;
    ServiceSIDReturn();
}

void ServiceSDK::onChannelSessionAndUserId(const std::string& sessionId, const std::string& userId) {
    // Both ids must be in place first, because a login started by the report reads the two
    // together.
    sid = sessionId;
    uin = userId;
    ServiceSid_UinReturn();
}
