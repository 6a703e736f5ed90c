// The quest book's tables and its progress hook.
#include "guide/TaskLogic.h"

#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/String.h"
#include "guide/Task.h"
#include "shell/Global.h"

namespace {

TaskLogic* g_instance = nullptr;

// Goal kinds whose progress is read from the game state rather than reported.
constexpr int kKindDrinkCapacity = 2;
constexpr int kKindDrinkLevel = 3;
constexpr int kKindDegree = 6;
constexpr int kKindHot = 10;

bool codeMatches(const engine::String* code, const Task* task) {
    return !code || code->getString() == task->goalcode;
}

}  // namespace

TaskLogic* TaskLogic::create() {
    if (!g_instance) g_instance = new TaskLogic();
    return g_instance;
}

void TaskLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

TaskLogic::TaskLogic() : m_running(engine::Dictionary::create()), m_daily(engine::Dictionary::create()) {}

engine::Array* TaskLogic::getRuningTask() {
    engine::Array* list = engine::Array::create();
    for (const auto& entry : *m_running) {
        if (list->count() >= kRunningShown) break;
        auto* task = static_cast<Task*>(entry.getObject());
        // The state kinds' evaluation comes with the task windows; a reported kind is done at its goal.
        if (task->num >= task->goal) task->completed = true;
        list->addObject(task);
    }
    return list;
}

engine::Array* TaskLogic::getDailyTasks() {
    engine::Array* list = engine::Array::create();
    for (const auto& entry : *m_daily) list->addObject(entry.getObject());
    return list;
}

void TaskLogic::checkTask(int type, const engine::String* code, int num) {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    engine::RefPtr<engine::Array> running(getRuningTask());
    for (engine::Ref* object : *running) {
        auto* task = static_cast<Task*>(object);
        if (type != -1 && task->type != type) continue;
        if (task->type == kKindHot) {
            task->num = res.hot;
            if (task->num >= task->goal) task->completed = true;
            continue;
        }
        if (type == kKindDrinkCapacity || type == kKindDrinkLevel || type == kKindDegree) {
            // These are read from the state; the reported number is not used.
            if (type == kKindDegree) {
                task->num = res.degree;
            } else if (Drink* drink = DrinkLogic::create()->getDrinkByCode(task->goalcode)) {
                task->num = type == kKindDrinkLevel ? drink->level : drink->capacity;
            }
            if (task->num >= task->goal) task->completed = true;
            continue;
        }
        // The club size (4) and secretary level (37) kinds wait for the task windows' state evaluation.
        if (task->type == type && codeMatches(code, task)) {
            int rise = num;
            if (task->num + num >= task->goal) {
                rise = task->goal - task->num;
                task->completed = true;
            }
            // The local progress moves only when the server confirms the rise.
            if (rise > 0) addTaskNum(task->code, rise, 0);
        }
    }

    if (m_daily->count() == 0 || res.level < kDailyFromLevel) return;
    for (const auto& entry : *m_daily) {
        auto* task = static_cast<Task*>(entry.getObject());
        if (type == -1) {
            if (task->num >= task->goal) task->completed = true;
        } else if (task->type == kKindHot) {
            task->num = res.hot;
            if (task->num >= task->goal) task->completed = true;
        } else if (task->type == type && codeMatches(code, task)) {
            int rise = num;
            if (task->num + num >= task->goal) {
                rise = task->goal - task->num;
                task->completed = true;
            }
            if (rise > 0) addTaskNum(task->code, rise, 1);
        }
    }
}

void TaskLogic::addTask() {
    // Waits for ConfigLogic's main-task table, from which the newly eligible tasks are chosen.
}

void TaskLogic::loadTasksOk(const engine::Dictionary* /*reply*/) {
    // Waits for ConfigLogic's main-task table, from which the running tasks are built.
}

void TaskLogic::loadDailyTasksOk(const engine::Dictionary* /*reply*/) {
    // Waits for ConfigLogic's daily-task table, from which the daily tasks are built.
}

void TaskLogic::finishTaskOK(const engine::Dictionary* /*reply*/, const std::string& /*code*/) {
    // Waits for the task rewards and Global::showMsgBoxWithDrinkOpen (a drink reward not yet open).
}

void TaskLogic::addTaskNum(const std::string& /*code*/, int /*num*/, int /*daily*/) {
    // Waits for the request layer: "addTaskNum" with "code", "num" and "daily".
}
