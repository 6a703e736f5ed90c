// The game's bridge to the channel platform's account and payment services, through the Java side.
#pragma once

#include <string>

class ServiceSDK {
public:
    ServiceSDK() = delete;

    // A hook for when the application goes to the background; the platform needs nothing.
    static void ServicePause();
    // Asks the platform to log out ("serviceLogout"); the answer comes back as a callback.
    static void ServiceLogout();
    // Hands a recharge order to the platform ("dreskpay" with "order/amount/product"); no answer.
    static void ServicePay(const std::string& orderId, int amount, const std::string& productId);
};
