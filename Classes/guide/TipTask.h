// The listener the task logic tells when a running task reaches its goal (the main screens' task hint).
#pragma once

class Task;

class TipTask {
public:
    virtual ~TipTask() = default;
    virtual void notificationTask(Task* task) = 0;
};
