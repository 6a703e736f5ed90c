// The "finishTask" reply's hand-over to the task logic.
#include "guide/FinishTaskTran.h"

#include "guide/TaskLogic.h"

void FinishTaskTran::handle(engine::Dictionary* reply) { TaskLogic::create()->finishTaskOK(reply, value()); }

void FinishTaskTran::onNoAnswer() { TaskLogic::create()->finishTaskFailed(); }
