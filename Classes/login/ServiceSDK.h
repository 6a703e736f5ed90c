// The game's bridge to the channel platform's account and payment services, through the Java side.
#pragma once

#include <string>

// Static functions only. Outbound, each operation sends one platform message; inbound, the native callbacks
// (run on the main thread: the platform layer hands them over) post the results or start the game login.
class ServiceSDK {
public:
    ServiceSDK() = delete;

    // The platform's session id and user id reported last; kept for the whole run, also over a logout.
    static inline std::string sid;
    static inline std::string uin;

    // A hook for when the application goes to the background; the platform needs nothing.
    static void ServicePause();
    // Starts the platform ("serviceInit"); the answer posts "SERVICE_INIT".
    static void ServiceInit();
    // Opens the platform's login ("serviceLogin"); the answer posts "SERVICE_LOGIN_FIN".
    static void ServiceLogin();
    // Opens the platform's registration ("serviceRegister"); the answer posts "SERVICE_REGISTER_FIN".
    static void ServiceRegister();
    // Asks for the session id ("serviceSID"); the answer is one of the two session callbacks.
    static void ServiceSID();
    // Asks the platform to log out ("serviceLogout"); the answer posts "SERVICE_LOGOUT".
    static void ServiceLogout();
    // Hands a recharge order to the platform ("dreskpay" with "order/amount/product"); no answer.
    static void ServicePay(const std::string& orderId, int amount, const std::string& productId);

    // Result notifications, each with "1" or "0".
    static void ServiceInitReturn(bool ok);
    static void ServiceLoginReturn(bool ok);
    static void ServiceRegisterReturn(bool ok);
    static void ServiceLogoutReturn(bool ok);
    // A reported session: the session id alone logs in on every channel; with the user id only on 5 and 3.
    static void ServiceSIDReturn();
    static void ServiceSid_UinReturn();

    // The native callbacks.
    static void onChannelInitResult(bool ok);
    static void onChannelLoginResult(bool ok);
    static void onChannelRegisterResult(bool ok);
    static void onChannelLogoutRequest();
    static void onChannelLogoutResult(bool ok);
    static void onChannelSessionId(const std::string& sessionId);
    static void onChannelSessionAndUserId(const std::string& sessionId, const std::string& userId);
};
