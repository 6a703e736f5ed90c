// The quest book's tip listener, registered through the quest book.
#include "guide/TaskListener.h"

#include "guide/TaskLogic.h"

void TaskListener::listenForTips(TipTask* listener) { TaskLogic::create()->setTipTask(listener); }

void TaskListener::stopTips(TipTask* listener) {
    if (TaskLogic* tasks = TaskLogic::existing(); tasks && tasks->getTipTask() == listener) tasks->setTipTask(nullptr);
}

void TaskListener::stopAllTips() {
    if (TaskLogic* tasks = TaskLogic::existing()) tasks->setTipTask(nullptr);
}
