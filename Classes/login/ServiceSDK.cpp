// The channel platform's outbound messages and the callbacks that answer them.
#include "login/ServiceSDK.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "login/DreskLoginLyaer.h"
#include "platform/PlatformChannel.h"

namespace {

void postResult(const char* name, bool ok) {
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::create(ok ? "1" : "0"));
}

}  // namespace

void ServiceSDK::ServicePause() {}

void ServiceSDK::ServiceInit() { sendPlatformMessage("serviceInit"); }

void ServiceSDK::ServiceLogin() { sendPlatformMessage("serviceLogin"); }

void ServiceSDK::ServiceSID() { sendPlatformMessage("serviceSID"); }

void ServiceSDK::ServiceLogout() { sendPlatformMessage("serviceLogout"); }

void ServiceSDK::ServicePay(const std::string& orderId, int amount, const std::string& productId) {
    sendPlatformMessage("dreskpay", orderId + "/" + std::to_string(amount) + "/" + productId);
}

void ServiceSDK::onChannelInitResult(bool ok) { postResult("SERVICE_INIT", ok); }

void ServiceSDK::onChannelLoginResult(bool ok) { postResult("SERVICE_LOGIN_FIN", ok); }

void ServiceSDK::onChannelSessionId(const std::string& sessionId) {
    sid = sessionId;
    DreskLoginLyaer::returnSID();
}
