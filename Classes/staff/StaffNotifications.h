// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct StaffNotifications {
    static constexpr const char* kCheckFreeCoinButton = "Check_Free_Coin_Button";
    static constexpr const char* kStarcardTipClose = "STARCARD_TIP_CLOSE";
    static constexpr const char* kUpdataPlayerCard = "UpdataPlayerCard";
};
