// Request "dailytasks": asks for today's daily tasks.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). TaskLogic::loadDailyTasksOk reads "ret" and "p" (entries "code",
// "num").
class GetDailyTaskTran : public RequestTo<GetDailyTaskTran> {
public:
    GetDailyTaskTran() : RequestTo("dailytasks") {}
};
