// Request "tasks": asks for the running main tasks' progress.
#pragma once

#include "net/Request.h"

// Sends no parameters ("json=" stays empty). TaskLogic::loadTasksOk reads "ret" and "p" (entries "code", "num").
class LoadTaskTran : public RequestTo<LoadTaskTran> {
public:
    LoadTaskTran() : RequestTo("tasks") {}
};
