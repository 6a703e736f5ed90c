// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

#include "data/DataNotifications.h"

// Gathers the notification names as compile-time texts, so that a poster and an observer using the
// same constant cannot differ in spelling. The texts have to stay distinct from one another, since
// two equal ones would reach the same observers.
struct ClubNotifications {
    static constexpr const char* kExtensionHouseSuccess = "EXTENSION_HOUSE_SUCCESS";
    static constexpr const char* kGuideChairPutok = "GUIDE_CHAIR_PUTOK";
    static constexpr const char* kGuideLoadGarbage = "GUIDE_LOAD_GARBAGE";
    static constexpr const char* kGuideSmallGameover = "GUIDE_SMALL_GAMEOVER";
    static constexpr const char* kGuideTaskNext = "GUIDE_TASK_NEXT";
    static constexpr const char* kHireOver = "HIRE_OVER";
    static constexpr const char* kLoadGarbageSuccess = "LOAD_GARBAGE_SUCCESS";
    static constexpr const char* kMusicSelect = "MUSIC_SELECT";
    // The mixed case is part of the text: the same words in another case would be a different
    // name.
    static constexpr const char* kMapCommandLandlevelupOk = "MapCommand_LANDLEVELUP_OK";
    static constexpr const char* kMapCommandLoadbuildOver = "MapCommand_LOADBUILD_OVER";
    static constexpr const char* kMapCommandPlayerStar = "MapCommand_PLAYER_STAR";
    static constexpr const char* kReplaceHouseSuccess = "REPLACE_HOUSE_SUCCESS";
    // Taken from the data header instead of being spelled again, so a change there carries over
    // here.
    static constexpr const char* kShowEmailCount = DataNotifications::kShowEmailCount;
    static constexpr const char* kOpenMenuButton = "open_menu_button";
};
