// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct MailNotifications {
    static constexpr const char* kCloseEmailUi = "CLOSE_EMAIL_UI";
    static constexpr const char* kDeleteAllEmailSuccess = "DELETE_ALL_EMAIL_SUCCESS";
    static constexpr const char* kOpenMsg = "OPEN_MSG";
    static constexpr const char* kOpenMsgNeighbor = "OPEN_MSG_NEIGHBOR";
    static constexpr const char* kOpenSystemMsg = "OPEN_SYSTEM_MSG";
};
