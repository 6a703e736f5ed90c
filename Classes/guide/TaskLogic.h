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

class RefreshTask;
class Reward;
class Task;
class TipTask;

class TaskLogic : public engine::Node, public Singleton<TaskLogic> {
public:
    static constexpr const char* kHooliganWarning = "请注意！夜店有流氓闯入";
    static constexpr const char* kNotFinishedText = "任务未完成";
    static constexpr const char* kCashShortFormat = "金币不足!还差%d个金币,是否充值？";
    static constexpr const char* kCashConfirmFormat = "是否花费%d金币完成该任务？";
    static constexpr const char* kRewardTakenText = "成功获取任务奖励";
    static constexpr const char* kNoFreeRefreshText = "您还不能使用免费刷新任务功能！";
    static constexpr const char* kFreeRefreshUsedText = "今日VIP免费刷新次数已经用完！";
    static constexpr const char* kRefreshedText = "日常任务成功刷新";
    // Main tasks that run at once; later ones wait until earlier ones are claimed.
    static constexpr unsigned int kRunningShown = 5;
    // A player at this level or below takes no daily task progress.
    static constexpr int kDailyFromLevel = 11;

    // The one instance of the run, built on first call (not autoreleased); it observes "FINISH_TASK_BY_CASH".
    static TaskLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Sends "tasks", then "dailytasks".
    void loadTasks();
    void loadDailyTasks();
    // Rebuilds the running table from "p" (a list of {"code", "num"}) and the main-task table. A reply
    // whose "ret" is there and not 0 changes nothing (the player load hands its list without one).
    void loadTasksOk(const engine::Dictionary* reply);
    // Rebuilds the daily table from "p" (a list of {"code", "num"}), in list order; "ret" as above.
    void loadDailyTasksOk(const engine::Dictionary* reply);

    // A new array (autoreleased) of the first five running main tasks in table order, their state kinds read
    // again from the game.
    engine::Array* getRuningTask();
    // A new array (autoreleased) of all daily tasks in table order.
    engine::Array* getDailyTasks();

    // The progress hook: for the first five running tasks of that goal kind whose goal code equals code
    // (a null code matches any), sends the rise up to the goal and tells the tip listener when the goal is
    // reached; the state kinds are read from the game; type -1 checks every task. Daily tasks take part
    // above level 10.
    void checkTask(int type, const engine::String* code, int num);
    // A new array (autoreleased) of the main tasks that became eligible and are not running, when fewer
    // than five run; posts "SHOW_NEW_TASK" when it finds any.
    engine::Array* findNewTask();
    // Puts the main tasks that became eligible (after a claim or a level rise) into the running table.
    void addTask();

    // Sends the rise of one task's progress ("addTaskNum"); the local progress moves with the reply.
    void addTaskNum(const std::string& code, int num, int daily);
    void addTaskNumOK(const engine::Dictionary* reply);

    // Claims a task whose goal is reached ("finishTask" with "byCash" "0"); nothing while a claim runs.
    void finishTask(Task* task);
    // Asks whether to finish the task at once for its price in gold, or to recharge when gold is short.
    void finishTaskByCash(Task* task);
    // Sends the finish for gold ("byCash" "1"); nothing while a claim runs.
    void finishTaskByCashStart(Task* task);
    // Applies a finish reply for the task of that code: the finished list, the first reward, the tables.
    void finishTaskOK(const engine::Dictionary* reply, const std::string& code);
    // A finish request that got no reply the handler sees: the claim ends.
    void finishTaskFailed();
    // True from a finish request until it ends.
    bool isBusy() const { return m_busy; }

    // The free VIP refresh of the daily tasks, and its reply.
    void refreshTaskVip();
    void refreshTaskVipOk(const engine::Dictionary* reply);

    // The one listener called after a claim or a refresh (not retained; null for none).
    void setRefreshTask(RefreshTask* listener) { m_refreshTask = listener; }
    RefreshTask* getRefreshTask() const { return m_refreshTask; }
    // The one listener told when a task reaches its goal (not retained; null for none).
    void setTipTask(TipTask* listener) { m_tipTask = listener; }
    TipTask* getTipTask() const { return m_tipTask; }

private:
    friend class Singleton<TaskLogic>;
    TaskLogic();
    ~TaskLogic() override;

    // Reads the progress of a goal kind that comes from the game state; true when it is such a kind.
    static bool evaluateState(Task* task);
    // Tells the tip listener, when there is one.
    void tellGoalReached(Task* task);
    // Sends "finishTask" behind the wait window.
    void sendFinish(Task* task, bool byCash);
    // Gives the first reward of a claimed task locally; the finish reply's "p" carries what the server made.
    static void applyReward(const Reward* reward, const engine::Dictionary* reply);

    engine::RefPtr<engine::Dictionary> m_running;  // code -> Task, in insertion order
    engine::RefPtr<engine::Dictionary> m_daily;    // code -> Task, in insertion order
    bool m_busy = false;
    RefreshTask* m_refreshTask = nullptr;
    TipTask* m_tipTask = nullptr;
};
