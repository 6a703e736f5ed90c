// Request "addTaskNum": reports a rise of one task's progress.
#pragma once

#include "net/Request.h"

// Sends "code", "num", "daily". Gives the handler a copy of the three, under "oldParm".
// TaskLogic::addTaskNumOK reads "ret" and "oldParm" ("code", "num", "daily").
class AddNumTran : public RequestTo<AddNumTran> {
public:
    AddNumTran(engine::Dictionary* params, engine::Dictionary* echo) : RequestTo("addTaskNum", params, echo) {}
};
