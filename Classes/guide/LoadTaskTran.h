// Request "tasks": asks for the running main tasks' progress.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). TaskLogic::loadTasksOk reads "ret" and "p" (entries "code", "num").
class LoadTaskTran : public Request {
public:
    LoadTaskTran() : Request("tasks") {}
    void handle(engine::Dictionary* reply) override;
};
