// Request "updateOnlineRewardStatus": tells the server the online-time countdown ended.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). OnlineRewardLogic::updateStatusOver reads "ret".
class UpdateRewardStatusTran : public RequestTo<UpdateRewardStatusTran> {
public:
    UpdateRewardStatusTran() : RequestTo("updateOnlineRewardStatus") {}
};
