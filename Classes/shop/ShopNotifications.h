// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct ShopNotifications {
    static constexpr const char* kAddRemoveArrow = "AddRemoveArrow";
};
