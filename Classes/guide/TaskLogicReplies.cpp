// Where each reply of the requests TaskLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "guide/TaskLogic.h"

#include "guide/AddNumTran.h"
#include "guide/FinishTaskTran.h"
#include "guide/GetDailyTaskTran.h"
#include "guide/LoadTaskTran.h"
#include "guide/RefreshTaskTran.h"

// Routes each reply to the one TaskLogic instance; create() builds it on first call, so a reply
// has a receiver even when no quest window is open. A finish reply also passes on request.value(),
// the code of the claimed task, and an unanswered finish goes to finishTaskFailed, which ends the
// claim so that a later one can start.
void TaskLogic::installReplies() {
    AddNumTran::onReply([](engine::Dictionary* reply, const AddNumTran&) { TaskLogic::create()->addTaskNumOK(reply); });
    FinishTaskTran::onReply([](engine::Dictionary* reply, const FinishTaskTran& request) {
        TaskLogic::create()->finishTaskOK(reply, request.value());
    });
    FinishTaskTran::onUnanswered([](const FinishTaskTran&) { TaskLogic::create()->finishTaskFailed(); });
    GetDailyTaskTran::onReply(
        [](engine::Dictionary* reply, const GetDailyTaskTran&) { TaskLogic::create()->loadDailyTasksOk(reply); });
    LoadTaskTran::onReply(
        [](engine::Dictionary* reply, const LoadTaskTran&) { TaskLogic::create()->loadTasksOk(reply); });
    RefreshTaskTran::onReply(
        [](engine::Dictionary* reply, const RefreshTaskTran&) { TaskLogic::create()->refreshTaskVipOk(reply); });
}
