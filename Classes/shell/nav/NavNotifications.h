// The notification names of the shell's navigation, declared once; posts and observers use these.
#pragma once

struct NavNotifications {
    static constexpr const char* kEventComeToForeground = "event_come_to_foreground";
};
