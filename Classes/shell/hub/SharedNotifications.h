// The notification names posted and observed across the game's layers, declared once; posts and observers use these.
#pragma once

// Each name is a compile-time pointer to a text literal, so using one needs no instance, no set-up
// order and no definition in a source file. A poster and its observer meet through the text, so
// changing a literal must also reach any place that spells the same text by hand. Upper case,
// camel case and lower case are mixed, so a text cannot be worked out from its constant's name.
struct SharedNotifications {
    static constexpr const char* kAddDrinkOk = "ADD_DRINK_OK";
    static constexpr const char* kBuyAttireOver = "BUY_ATTIRE_OVER";
    static constexpr const char* kFirstRechargeSuccess = "FIRST_RECHARGE_SUCCESS";
    static constexpr const char* kGetActive = "GET_ACTIVE";
    static constexpr const char* kGetReward = "GET_REWARD";
    static constexpr const char* kHaveTask = "HAVE_TASK";
    static constexpr const char* kMessagePartyDrinkSellOk = "Message_PartyDrinkSell_OK";
    static constexpr const char* kPlayerResoureChange = "PLAYER_RESOURE_CHANGE";
    static constexpr const char* kQuickHitRogue = "QUICK_HIT_ROGUE";
    static constexpr const char* kShowNewTask = "SHOW_NEW_TASK";
    static constexpr const char* kShareAuthMessage = "ShareAuthMessage";
    static constexpr const char* kTipOnEnter = "TipOnEnter";
    static constexpr const char* kTipOnExit = "TipOnExit";
    static constexpr const char* kClickAddMoney = "click_add_money";
    static constexpr const char* kEventBoundIdCallback = "event_Bound_ID_Callback";
    static constexpr const char* kItemobjectClickDrop = "itemobject_click_drop";
    static constexpr const char* kStartProgress = "startProgress";
    static constexpr const char* kStcEventSelectEventCallback = "stc_event_select_event_callback";
};
