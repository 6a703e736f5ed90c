// The game's bridge to the channel platform's account and payment services, through the Java side.
#pragma once

#include <string>

class ServiceSDK {
public:
    ServiceSDK() = delete;

    // The platform's session id of the last login ("serviceSID" answer).
    static inline std::string sid;

    // A hook for when the application goes to the background; the platform needs nothing.
    static void ServicePause();
    // Starts the platform ("serviceInit"); the answer posts "SERVICE_INIT".
    static void ServiceInit();
    // Opens the platform's login ("serviceLogin"); the answer posts "SERVICE_LOGIN_FIN".
    static void ServiceLogin();
    // Asks for the session id ("serviceSID"); the answer logs in.
    static void ServiceSID();
    // Asks the platform to log out ("serviceLogout"); the answer comes back as a callback.
    static void ServiceLogout();
    // Hands a recharge order to the platform ("dreskpay" with "order/amount/product"); no answer.
    static void ServicePay(const std::string& orderId, int amount, const std::string& productId);

    // Native callbacks, on the main thread. Results are posted as "1" or "0". The register and logout
    // callbacks and the session-and-user-id form wait for the channel-platform bridge's own issue.
    static void onChannelInitResult(bool ok);
    static void onChannelLoginResult(bool ok);
    static void onChannelSessionId(const std::string& sessionId);
};
