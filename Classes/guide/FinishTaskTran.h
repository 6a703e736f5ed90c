// Request "finishTask": claims a task's reward, or finishes the task at once for gold.
#pragma once

#include <string>
#include <utility>

#include "net/Request.h"

// Sends "code", "byCash" ("0" or "1"), "daily". Gives the handler the task's code (not sent again).
// TaskLogic::finishTaskOK reads "res" (123), "ret" and "p" (the new drink's "id" and "num", or the new
// furniture ids); without a reply it sees, TaskLogic::finishTaskFailed ends the claim.
class FinishTaskTran : public RequestWith<FinishTaskTran, std::string> {
public:
    FinishTaskTran(engine::Dictionary* params, std::string code) : RequestWith("finishTask", params, std::move(code)) {}
};
