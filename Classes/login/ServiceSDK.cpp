// The channel platform's outbound messages.
#include "login/ServiceSDK.h"

#include "platform/PlatformChannel.h"

void ServiceSDK::ServicePause() {}

void ServiceSDK::ServiceLogout() { sendPlatformMessage("serviceLogout"); }

void ServiceSDK::ServicePay(const std::string& orderId, int amount, const std::string& productId) {
    sendPlatformMessage("dreskpay", orderId + "/" + std::to_string(amount) + "/" + productId);
}
