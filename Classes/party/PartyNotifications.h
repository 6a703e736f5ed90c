// The notification names this feature posts (and the names it alone observes), declared once; posts and observers use these.
#pragma once

// Keeps the names in one place as compile-time strings, so a misspelt constant fails to build
// where a misspelt literal would just go unheard.
struct PartyNotifications {
    static constexpr const char* kMessagPartyDrinkCancel = "Messag_PartyDrink_Cancel";
    static constexpr const char* kWidgetClose = "WIDGET_CLOSE";
    static constexpr const char* kClosePartyBowl = "close_party_bowl";
    static constexpr const char* kPartyBowlCallback = "party_bowl_callback";
    static constexpr const char* kPartyBuyDrink = "party_buy_drink";
    static constexpr const char* kPartyGuideGotoNext = "party_guide_goto_next";
    static constexpr const char* kPartyItemobjectClickDrop = "party_itemobject_click_drop";
    static constexpr const char* kPartyMsgAddFriendNo = "party_msg_add_friend_no";
    static constexpr const char* kPartyMsgAddFriendYes = "party_msg_add_friend_yes";
    // Carries a dictionary with "id" and "name"; the history window ignores any other object, and
    // an id of -1 means everyone.
    static constexpr const char* kPartySelectChatTarget = "party_select_chat_target";
    // Carries the same two keys, posted by the guest menu with the id as text.
    static constexpr const char* kPartySelectPrivateChatTarget = "party_select_private_chat_target";
    static constexpr const char* kPartySelectTarget = "party_select_target";
    static constexpr const char* kPartyStopVoice = "party_stop_voice";
    static constexpr const char* kPartyUpdataMoney = "party_updata_money";
};
