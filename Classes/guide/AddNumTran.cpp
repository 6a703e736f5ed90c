// The "addTaskNum" reply's hand-over to the task logic.
#include "guide/AddNumTran.h"

#include "guide/TaskLogic.h"

void AddNumTran::handle(engine::Dictionary* reply) { TaskLogic::create()->addTaskNumOK(reply); }
