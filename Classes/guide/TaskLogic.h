// The quest book: the running main tasks and the daily tasks, and the progress hook every logic reports to.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/Node.h"
#include "shell/hub/Singleton.h"

namespace engine {
class String;
}

class Task;
class TipTask;

class TaskLogic : public engine::Node, public Singleton<TaskLogic> {
public:
    static constexpr const char* kHooliganWarning = "请注意！夜店有流氓闯入";
    // Main tasks that run at once; later ones wait until earlier ones are claimed.
    static constexpr unsigned int kRunningShown = 5;
    // A player at this level or below takes no daily task progress.
    static constexpr int kDailyFromLevel = 11;

    // The one instance of the run, built on first call (not autoreleased).
    static TaskLogic* create();

    // A new array (autoreleased) of the first five running main tasks in table order.
    engine::Array* getRuningTask();
    // A new array (autoreleased) of all daily tasks in table order.
    engine::Array* getDailyTasks();

    // The progress hook: for the first five running tasks of that goal kind whose goal code equals
    // code (a null code matches any), adds num up to the goal, marks reached tasks complete and sends
    // the rise; type -1 checks every task. Daily tasks take part above level 10.
    void checkTask(int type, const engine::String* code, int num);
    // A new array (autoreleased) of the main tasks that became eligible and are not running, when fewer
    // than five run; posts "SHOW_NEW_TASK" when it finds any.
    engine::Array* findNewTask();
    // Puts the main tasks that became eligible (after a claim or a level rise) into the running table.
    void addTask();
    // Rebuilds the running table from "p" (a list of {"code", "num"}) and the main-task table.
    void loadTasksOk(const engine::Dictionary* reply);
    // Rebuilds the daily table from "p" (a list of {"code", "num"}), in list order.
    void loadDailyTasksOk(const engine::Dictionary* reply);
    // Applies the reply to claiming the task of that code.
    void finishTaskOK(const engine::Dictionary* reply, const std::string& code);
    // The one listener told when reported progress makes a running task reach its goal while the own
    // club is shown outside a party (not retained; null for none).
    void setTipTask(TipTask* listener) { m_tipTask = listener; }
    TipTask* getTipTask() const { return m_tipTask; }

private:
    friend class Singleton<TaskLogic>;
    TaskLogic();
    ~TaskLogic() override = default;

    // Reads the progress of a goal kind that comes from the game state; true when it is such a kind.
    static bool evaluateState(Task* task);
    // Tells the task-tip listener, when there is one and the player is at home outside a party.
    void tellGoalReached(Task* task);
    // Sends the rise of one task's progress ("addTaskNum").
    void addTaskNum(const std::string& code, int num, int daily);

    engine::RefPtr<engine::Dictionary> m_running;  // code -> Task, in insertion order
    engine::RefPtr<engine::Dictionary> m_daily;    // code -> Task, in insertion order
    TipTask* m_tipTask = nullptr;
};
