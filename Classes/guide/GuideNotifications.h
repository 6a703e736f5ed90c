// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

struct GuideNotifications {
    static constexpr const char* kCompleteTask = "COMPLETE_TASK";
    static constexpr const char* kGuideDefendGamestart = "GUIDE_DEFEND_GAMESTART";
    static constexpr const char* kGuideTaskComplet = "GUIDE_TASK_COMPLET";
};
