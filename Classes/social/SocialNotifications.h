// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

#include "data/DataNotifications.h"

// Gives the social screens and SocialLogic one shared spelling for each notification, as
// compile-time texts without any state. A sender posts a name with an optional object, and
// observers registered under the same name receive it. Names that the data layer also uses are
// taken from DataNotifications, so both sides keep the same text when it changes there.
struct SocialNotifications {
    static constexpr const char* kCellFriendSelect = "CELL_FRIEND_SELECT";
    static constexpr const char* kClearGarbageSuccess1 = "CLEAR_GARBAGE_SUCCESS1";
    static constexpr const char* kDelAllRequest = "DEL_ALL_REQUEST";
    // Posted by destoryBuildOver with the broken Building as its object.
    static constexpr const char* kDestroyBuildSuccess = "DESTROY_BUILD_SUCCESS";
    static constexpr const char* kDiscardSelect = "DISCARD_SELECT";
    static constexpr const char* kDropGarbageSuccess = "DROP_GARBAGE_SUCCESS";
    // The unusual spelling is part of the name; a literal used elsewhere would have to match it
    // letter for letter.
    static constexpr const char* kFirendsDeleteOk = "FIRENDS_DELETE_OK";
    static constexpr const char* kFriendsListRest = "FRIENDS_LIST_REST";
    static constexpr const char* kGuideGetnearfriends = "GUIDE_GETNEARFRIENDS";
    // giveGoodOk posts it with a dictionary whose "item" is an array holding the gift.
    static constexpr const char* kMapCommandPlayerStarOver = DataNotifications::kMapCommandPlayerStarOver;
    static constexpr const char* kPartyinvite = DataNotifications::kPartyinvite;
    static constexpr const char* kPartyinviteCancel = DataNotifications::kPartyinviteCancel;
    static constexpr const char* kPhotoDelete = "PHOTO_DELETE";
    static constexpr const char* kRankingDataOk = "RANKING_DATA_OK";
    static constexpr const char* kRepairBuildSuccess = "REPAIR_BUILD_SUCCESS";
    static constexpr const char* kRecommendFriendMessage = DataNotifications::kRecommendFriendMessage;
    static constexpr const char* kScrollLabelFinish = "SCROLL_LABEL_FINISH";
    static constexpr const char* kServiceLogout = "SERVICE_LOGOUT";
    static constexpr const char* kStartDestoryBuild = "START_DESTORY_BUILD";
    static constexpr const char* kStartDropLaji = "START_DROP_LAJI";
    static constexpr const char* kStartFixBuild = "START_FIX_BUILD";
    static constexpr const char* kSearchFriendNeighboring = DataNotifications::kSearchFriendNeighboring;
    static constexpr const char* kShareSendMessage = "ShareSendMessage";
    static constexpr const char* kUiClose = "UI_CLOSE";
    // The object is a String with the new total, not the increase.
    static constexpr const char* kUpdateGoodCount = "UPDATE_GOOD_COUNT";
    static constexpr const char* kUseQiangduoCard = "USE_QIANGDUO_CARD";
};
