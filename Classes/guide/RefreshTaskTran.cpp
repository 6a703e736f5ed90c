// The "refreshTask" reply's hand-over to the task logic.
#include "guide/RefreshTaskTran.h"

#include "guide/TaskLogic.h"

void RefreshTaskTran::handle(engine::Dictionary* reply) { TaskLogic::create()->refreshTaskVipOk(reply); }
