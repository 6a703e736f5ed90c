// The "dailytasks" reply's hand-over to the task logic.
#include "guide/GetDailyTaskTran.h"

#include "guide/TaskLogic.h"

void GetDailyTaskTran::handle(engine::Dictionary* reply) { TaskLogic::create()->loadDailyTasksOk(reply); }
