// The notification names of the request layer, declared once; posts and observers use these.
#pragma once

struct NetNotifications {
    static constexpr const char* kMsgCommandCashNotenough = "MsgCommand_CASH_NOTENOUGH";
    static constexpr const char* kMsgCommandCoinsNotenough = "MsgCommand_COINS_NOTENOUGH";
    static constexpr const char* kMsgCommandPartypointNotenough = "MsgCommand_PARTYPOINT_NOTENOUGH";
};
