// Request "refreshTask": the free VIP refresh of the daily tasks.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). TaskLogic::refreshTaskVipOk reads "ret" (0, 148) and "p" (entries
// "code", "num").
class RefreshTaskTran : public RequestTo<RefreshTaskTran> {
public:
    RefreshTaskTran() : RequestTo("refreshTask") {}
};
