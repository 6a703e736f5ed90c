// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct DrinksNotifications {
    static constexpr const char* kExtendDrinkOk = "EXTEND_DRINK_OK";
    static constexpr const char* kLevelupDrinkOk = "LEVELUP_DRINK_OK";
    static constexpr const char* kPauseUpdate = "PAUSE_UPDATE";
    static constexpr const char* kUpdateDrinkExtend = "UPDATE_DRINK_EXTEND";
};
