// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct EventsNotifications {
    static constexpr const char* kActive2ChangeIntegral = "ACTIVE2_CHANGE_INTEGRAL";
};
