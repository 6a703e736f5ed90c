// The quest book's tables and its progress hook.
#include "guide/TaskLogic.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "net/ReplyValues.h"
#include "data/TaskConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/Task.h"
#include "guide/TipTask.h"
#include "mail/SecretaryLogic.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "staff/StarCardLogic.h"

namespace {

// Goal kinds whose progress is read from the game state rather than reported.
constexpr int kKindDrinkOpen = 0;
constexpr int kKindDrinkCapacity = 2;
constexpr int kKindDrinkLevel = 3;
constexpr int kKindClubSize = 4;
constexpr int kKindDegree = 6;
constexpr int kKindHot = 10;
constexpr int kKindFriends = 29;
constexpr int kKindRecipe = 30;
constexpr int kKindCardsOfRank = 32;
constexpr int kKindStarPosts = 34;
constexpr int kKindCardsAtLevel5 = 36;
constexpr int kKindSecretaryLevel = 37;
constexpr int kKindFilledPosts = 39;
constexpr int kStarStaff = 2;  // "type" of a post held by a star

// The task whose arrival brings hooligans into the club, and how many it brings at most.
constexpr int kHooliganTask = 10037;
constexpr int kHooliganLimit = 3;

bool codeMatches(const engine::String* code, const Task* task) { return !code || code->getString() == task->goalcode; }

// The finished-task list holds ",code," for every finished task.
bool finished(const std::string& list, const std::string& code) {
    return list.find("," + code + ",") != std::string::npos;
}

// A main-task row is taken once its parent is finished, the player has its level and it is not done.
bool eligible(const TaskConfig* row) {
    const Player& own = Global::instance()->ownPlayer;
    return finished(own.tasks, row->parent) && own.res.level >= row->unlock && !finished(own.tasks, row->code);
}

// A new task (one reference, for the caller) from its table row.
Task* taskFromRow(const TaskConfig* row, int daily) {
    auto* task = new Task();
    task->code = row->code;
    task->coins = row->coins;
    task->name = row->name;
    task->desc = row->desc;
    task->goal = row->goalnum;
    task->xp = row->xp;
    task->type = row->type;
    task->rewarddesc = row->rewarddesc;
    task->goalcode = row->goalcode;
    task->daily = daily;
    task->index = daily ? 0 : row->index;
    // The rewards of the row's "reward" list wait for the reward records of the events.
    return task;
}

// The club's size reaches the "A*B" of the goal code (columns times rows at least A times B).
bool clubSizeReached(const Task* task) {
    const std::size_t star = task->goalcode.find('*');
    const Bar* bar = MapLogic::create()->getMyBar();
    if (star == std::string::npos || !bar) return false;
    // Both sides saturate: a goal code or a map size from outside cannot overflow the comparison.
    const int a = ReplyValues::integerOf(task->goalcode);
    const int b = ReplyValues::integerOf(std::string_view(task->goalcode).substr(star + 1));
    return ReplyValues::product(bar->col, bar->row) >= ReplyValues::product(a, b);
}

// Posts 1 to 5 are all held ("id" not -1), by stars only when starsOnly.
bool postsFilled(bool starsOnly) {
    engine::Dictionary* posts = Global::instance()->employeeTable.get();
    for (int post = 1; post <= 5; ++post) {
        auto* entry = dynamic_cast<engine::Dictionary*>(posts ? posts->objectForKey(post) : nullptr);
        if (!entry || ReplyValues::integer(entry, "id") == -1) return false;
        if (starsOnly && ReplyValues::integer(entry, "type") != kStarStaff) return false;
    }
    return true;
}

// The "p" list of a task reply: {"code", "num"} entries.
engine::Array* entriesOf(const engine::Dictionary* reply) {
    return dynamic_cast<engine::Array*>(reply ? reply->objectForKey("p") : nullptr);
}

}  // namespace

TaskLogic* TaskLogic::create() { return instance(); }

TaskLogic::TaskLogic() : m_running(engine::Dictionary::create()), m_daily(engine::Dictionary::create()) {}

engine::Array* TaskLogic::getRuningTask() {
    engine::Array* list = engine::Array::create();
    for (const auto& entry : *m_running) {
        if (list->count() >= kRunningShown) break;
        auto* task = static_cast<Task*>(entry.getObject());
        if (!evaluateState(task) && task->num >= task->goal) task->completed = true;
        list->addObject(task);
    }
    return list;
}

bool TaskLogic::evaluateState(Task* task) {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    switch (task->type) {
        case kKindDrinkOpen:
        case kKindRecipe: {
            const Drink* drink = DrinkLogic::create()->getDrinkByCode(task->goalcode);
            if (drink && drink->open) {
                task->num = task->goal;
                task->completed = true;
            }
            return task->type == kKindDrinkOpen;
        }
        case kKindDrinkCapacity:
        case kKindDrinkLevel:
            if (const Drink* drink = DrinkLogic::create()->getDrinkByCode(task->goalcode))
                task->num = task->type == kKindDrinkLevel ? drink->level : drink->capacity;
            break;
        case kKindClubSize:
            if (clubSizeReached(task)) {
                task->num = task->goal;
                task->completed = true;
            }
            return true;
        case kKindDegree:
            task->num = res.degree;
            break;
        case kKindHot:
            task->num = res.hot;
            break;
        case kKindSecretaryLevel:
            if (const Secretary* secretary = SecretaryLogic::create()->getSecretaryInfo()) task->num = secretary->level;
            break;
        case kKindStarPosts:
        case kKindFilledPosts:
            if (postsFilled(task->type == kKindStarPosts)) {
                task->num = task->goal;
                task->completed = true;
            }
            return true;
        case kKindCardsOfRank:
            task->num = StarCardLogic::create()->getCardNumByRank(std::atoi(task->goalcode.c_str()));
            break;
        case kKindCardsAtLevel5:
            task->num = StarCardLogic::create()->getLevelCount(5);
            break;
        // The friend count (29) waits for PlayerLogic's friends.
        default:
            return false;
    }
    if (task->num >= task->goal) task->completed = true;
    return true;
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
        // The club size, the hot value, drink capacity and level, luxury and the secretary's level are
        // read from the state; the reported number is not used for them.
        if (type == kKindClubSize || task->type == kKindHot || type == kKindDrinkCapacity || type == kKindDrinkLevel ||
            type == kKindDegree || type == kKindSecretaryLevel) {
            evaluateState(task);
            continue;
        }
        if (task->type == type && codeMatches(code, task)) {
            int rise = num;
            if (task->num + num >= task->goal) {
                rise = task->goal - task->num;
                task->completed = true;
            }
            // The local progress moves only when the server confirms the rise.
            if (rise > 0) addTaskNum(task->code, rise, 0);
            if (rise > 0 && task->completed) tellGoalReached(task);
        } else if (task->type == kKindFriends || task->type == kKindCardsOfRank || task->type == kKindStarPosts ||
                   task->type == kKindCardsAtLevel5 || task->type == kKindSecretaryLevel ||
                   task->type == kKindFilledPosts) {
            // A check of everything (or a report for another code) refreshes these kinds silently.
            evaluateState(task);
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

void TaskLogic::tellGoalReached(Task* task) {
    const Global* hub = Global::instance();
    if (m_tipTask && hub->isHome() && !hub->inParty) m_tipTask->notificationTask(task);
}

engine::Array* TaskLogic::findNewTask() {
    engine::Array* found = engine::Array::create();
    if (m_running->count() >= kRunningShown) return found;
    engine::Array* rows = ConfigLogic::create()->getAllTask();
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<TaskConfig*>(object);
        if (!eligible(row) || m_running->objectForKey(row->code)) continue;
        Task* task = taskFromRow(row, 0);
        found->addObject(task);
        task->release();
    }
    if (found->count() > 0) engine::NotificationCenter::getInstance()->postNotification("SHOW_NEW_TASK");
    return found;
}

void TaskLogic::addTask() {
    engine::RefPtr<engine::Array> tasks(findNewTask());
    Global* hub = Global::instance();
    for (engine::Ref* object : *tasks) {
        auto* task = static_cast<Task*>(object);
        if (std::strtol(task->code.c_str(), nullptr, 10) == kHooliganTask) {
            Global::showMsgWithLabel(kHooliganWarning);
            while (hub->hooliganCount < kHooliganLimit && Screens::get().addHoodlum()) ++hub->hooliganCount;
        }
        // The table may grow past five; only the first five run.
        m_running->setObject(task, task->code);
    }
}

void TaskLogic::loadTasksOk(const engine::Dictionary* reply) {
    std::map<std::string, int> progress;
    if (engine::Array* entries = entriesOf(reply)) {
        for (engine::Ref* object : *entries)
            if (auto* entry = dynamic_cast<engine::Dictionary*>(object))
                progress[ReplyValues::text(entry, "code")] = ReplyValues::integer(entry, "num");
    }
    m_running = engine::Dictionary::create();
    engine::Array* rows = ConfigLogic::create()->getAllTask();
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<TaskConfig*>(object);
        if (!eligible(row)) continue;
        if (m_running->count() >= kRunningShown) break;
        Task* task = taskFromRow(row, 0);
        auto found = progress.find(row->code);
        task->num = found == progress.end() ? 0 : std::min(found->second, task->goal);
        m_running->setObject(task, task->code);
        task->release();
    }
    engine::log(engine::LogLevel::Debug, "======%u", m_running->count());
}

void TaskLogic::loadDailyTasksOk(const engine::Dictionary* reply) {
    m_daily = engine::Dictionary::create();
    engine::Array* entries = entriesOf(reply);
    if (!entries) return;
    ConfigLogic* config = ConfigLogic::create();
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        // The server decides which daily tasks exist; one the table does not know is left out.
        const TaskConfig* row = config->getDailyConfigByCode(ReplyValues::text(entry, "code"));
        if (!row) continue;
        Task* task = taskFromRow(row, 1);
        task->num = ReplyValues::integer(entry, "num");
        m_daily->setObject(task, task->code);
        task->release();
    }
}

void TaskLogic::finishTaskOK(const engine::Dictionary* /*reply*/, const std::string& /*code*/) {
    // Waits for the task rewards (the reward records of the row's "reward" list); a drink reward not yet
    // open then shows Global::showMsgBoxWithDrinkOpen.
}

void TaskLogic::addTaskNum(const std::string& /*code*/, int /*num*/, int /*daily*/) {
    // Waits for its request class: "addTaskNum" with "code", "num" and "daily".
}
