// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

#include "data/DataNotifications.h"

// Gives the login windows one set of keys for talking through the notification center without
// knowing each other. The string itself is the key, so its spelling and letter case must stay the
// same for poster and observer.
struct LoginNotifications {
    static constexpr const char* kCommonmessageCancal = "COMMONMESSAGE_CANCAL";
    static constexpr const char* kCommonmessageOk = "COMMONMESSAGE_OK";
    static constexpr const char* kDengluRegisterOnekeyFin = "DENGLU_REGISTER_ONEKEY_FIN";
    static constexpr const char* kGetUuid = "GET_UUID";
    static constexpr const char* kLoginError = "LOGIN_ERROR";
    // LoginMainWin expects an Array of servers as the object.
    static constexpr const char* kLoginTakeServers = "LOGIN_TAKE_SERVERS";
    static constexpr const char* kNotSetInfo = "NOT_SET_INFO";
    static constexpr const char* kPlayerlogicLoginOk = "PLAYERLOGIC_LOGIN_OK";
    static constexpr const char* kServiceInit = "SERVICE_INIT";
    static constexpr const char* kServiceLoginFin = "SERVICE_LOGIN_FIN";
    static constexpr const char* kServiceLoginSid = "SERVICE_LOGIN_SID";
    static constexpr const char* kServiceRegisterFin = "SERVICE_REGISTER_FIN";
    static constexpr const char* kUpdateStart = "UPDATE_START";
    static constexpr const char* kUpdateOk = "Update_OK";
    static constexpr const char* kAddDownloadFile = "addDownloadFile";
    // LoginSelectServersWin posts this as it closes; LoginMainWin then refills its labels and
    // plays itself back in.
    static constexpr const char* kCtcLoginGotoLoginmain = "ctc_login_goto_loginmain";
    static constexpr const char* kDownloadFileOver = "download_file_over";
    static constexpr const char* kDownloadFileUdpate = "download_file_udpate";
    static constexpr const char* kDownloadFileUnzip = "download_file_unzip";
    static constexpr const char* kLoadingwinLoadover = "loadingwin_loadover";
    // This and the one-tap name below are taken from DataNotifications, so a change there reaches
    // the login observers too. For LoginMainWin a null object means that the login failed.
    static constexpr const char* kStcLoginLoginComplete = DataNotifications::kStcLoginLoginComplete;
    static constexpr const char* kStcLoginOnekeyComplete = DataNotifications::kStcLoginOnekeyComplete;
    static constexpr const char* kTesttest = "testtest";
    static constexpr const char* kTologin = "tologin";
};
