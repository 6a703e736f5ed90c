// The "tasks" reply's hand-over to the task logic.
#include "guide/LoadTaskTran.h"

#include "guide/TaskLogic.h"

void LoadTaskTran::handle(engine::Dictionary* reply) { TaskLogic::create()->loadTasksOk(reply); }
