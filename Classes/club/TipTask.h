// What a main screen implements so that the task logic can tell it that a task reached its goal.
#pragma once

class Task;

class TipTask {
public:
    virtual ~TipTask() = default;
    virtual void notificationTask(Task* task) = 0;
};
