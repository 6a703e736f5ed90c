// The notification names the shared data posts (the player and heartbeat logic), declared once; the features
// that observe them refer to these declarations from their own headers.
#pragma once

struct DataNotifications {
    static constexpr const char* kMapCommandPlayerStarOver = "MapCommand_PLAYER_STAR_OVER";
    static constexpr const char* kPartyinvite = "PARTYINVITE";
    static constexpr const char* kPartyinviteCancel = "PARTYINVITE_CANCEL";
    static constexpr const char* kRecommendFriendMessage = "Recommend_Friend_Message";
    static constexpr const char* kSearchFriendNeighboring = "SearchFriend_Neighboring";
    static constexpr const char* kShowEmailCount = "SHOW_EMAIL_COUNT";
    static constexpr const char* kStcLoginLoginComplete = "stc_login_login_complete";
    static constexpr const char* kStcLoginOnekeyComplete = "stc_login_onekey_complete";
};
