// The quest book's tables, its progress hook, claims and refreshes.
#include "guide/TaskLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "data/TaskConfig.h"
#include "data/VipConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "events/Reward.h"
#include "guide/AddNumTran.h"
#include "guide/FinishTaskTran.h"
#include "guide/GetDailyTaskTran.h"
#include "guide/GuideNotifications.h"
#include "guide/LoadTaskTran.h"
#include "guide/RefreshTask.h"
#include "guide/RefreshTaskTran.h"
#include "guide/Task.h"
#include "guide/TipTask.h"
#include "mail/SecretaryLogic.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/hub/SharedNotifications.h"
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
// Unlike an opened drink (kind 0), this kind can also be met by reported progress, see
// evaluateState.
constexpr int kKindRecipe = 30;
// The goal code holds the rank, the goal how many cards of it are needed.
constexpr int kKindCardsOfRank = 32;
constexpr int kKindStarPosts = 34;
constexpr int kKindCardsAtLevel5 = 36;
constexpr int kKindSecretaryLevel = 37;
constexpr int kKindFilledPosts = 39;
// Claiming a daily task is itself a goal kind.
constexpr int kKindDailyClaimed = 41;
constexpr int kStarStaff = 2;  // "type" of a post held by a star

// The task whose arrival brings hooligans into the club, and how many it brings at most.
constexpr int kHooliganTask = 10037;
constexpr int kHooliganLimit = 3;

// "res" of a finish reply for a task the server does not see as done.
constexpr int kNotFinishedCode = 123;
// "ret" of a refresh reply when today's free refreshes are gone.
constexpr int kRefreshesUsedCode = 148;

// A report without a code counts for whatever goal code the task has; otherwise the two texts must
// be equal.
bool codeMatches(const engine::String* code, const Task* task) { return !code || code->getString() == task->goalcode; }

// The finished-task list holds ",code," for every finished task.
bool finished(const std::string& list, const std::string& code) {
    // The commas on both sides keep a code from matching inside a longer one: ",12," is not found
    // in ",112,".
    return list.find("," + code + ",") != std::string::npos;
}

// A main-task row is taken once its parent is finished, the player has its level and it is not done.
bool eligible(const TaskConfig* row) {
    const Player& own = Global::instance()->ownPlayer;
    // Nothing of this answer is stored: a row turned down for its level is simply tested again at
    // the next load or search for new tasks.
    return finished(own.tasks, row->parent) && own.res.level >= row->unlock && !finished(own.tasks, row->code);
}

// A new task (one reference, for the caller) from its table row.
Task* taskFromRow(const TaskConfig* row, int daily) {
    // Callers hand the result to engine::adopt, which takes over this first reference; a plain
    // RefPtr would add a second one and leak the task.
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
    // The index orders main tasks by their table row, so a daily task has none and stays at 0.
    task->index = daily ? 0 : row->index;
    // The reward column is a JSON list. Elements that are not dictionaries are skipped, and a text
    // that gives no list leaves the rewards empty, which finishTaskOK allows for.
    if (!row->reward.empty()) {
        engine::RefPtr<engine::String> text(engine::String::create(row->reward));
        if (engine::Array* lines = JsonDictCodec::deserializeAsStrForArray(text.get()))
            for (engine::Ref* line : *lines)
                if (auto* entry = dynamic_cast<engine::Dictionary*>(line))
                    task->rewards->addObject(Reward::create(entry));
    }
    return task;
}

// The club's size reaches the "A*B" of the goal code (columns times rows at least A times B).
bool clubSizeReached(const Task* task) {
    const std::size_t star = task->goalcode.find('*');
    const Bar* bar = MapLogic::create()->getMyBar();
    // A goal code without a star, or a player without a club, counts as not reached.
    if (star == std::string::npos || !bar) return false;
    // Both sides saturate: a goal code or a map size from outside cannot overflow the comparison.
    const int a = ReplyValues::integerOf(task->goalcode);
    const int b = ReplyValues::integerOf(std::string_view(task->goalcode).substr(star + 1));
    // Only the areas are compared, not the sides: "12*10" asks for 120, so a club of 15 by 8
    // reaches it and one of 14 by 8 (112) does not.
    return ReplyValues::product(bar->col, bar->row) >= ReplyValues::product(a, b);
}

// Posts 1 to 5 are all held ("id" not -1), by stars only when starsOnly.
bool postsFilled(bool starsOnly) {
    engine::Dictionary* posts = Global::instance()->employeeTable.get();
    for (int post = 1; post <= 5; ++post) {
        auto* entry = dynamic_cast<engine::Dictionary*>(posts ? posts->objectForKey(post) : nullptr);
        // A missing table or a missing post counts as empty, so one gap among the five is enough
        // to fail.
        if (!entry || ReplyValues::integer(entry, "id") == -1) return false;
        if (starsOnly && ReplyValues::integer(entry, "type") != kStarStaff) return false;
    }
    return true;
}

// The "p" list of a task reply: {"code", "num"} entries.
engine::Array* entriesOf(const engine::Dictionary* reply) {
    // Null for a missing reply, a missing list or a value of another type; the callers take that
    // as no entries.
    return dynamic_cast<engine::Array*>(reply ? reply->objectForKey("p") : nullptr);
}

// The player load hands its lists without a result code, which reads as 0; a request's reply that was
// refused only logs, since nobody waits for these lists.
bool refused(const engine::Dictionary* reply, const char* request) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 0) return false;
    engine::log(engine::LogLevel::Warn, "%s: 系统错误(错误码%d)", request, ret);
    return true;
}

std::string withNumber(const char* format, int number) {
    char text[128];
    // The format must hold exactly one int conversion. A longer text is cut to 127 bytes plus the
    // closing zero.
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Every value travels as text, so numbers are converted by the caller.
engine::Dictionary* textParams(std::initializer_list<std::pair<const char*, std::string>> fields) {
    auto* params = engine::Dictionary::create();
    for (const auto& [key, value] : fields) params->setObject(engine::String::create(value), key);
    return params;
}

bool anyCompleted(engine::Array* tasks) {
    // The cast is unchecked: the list must hold nothing but Task objects, as those from
    // getRuningTask and getDailyTasks do.
    for (engine::Ref* object : *tasks)
        if (static_cast<Task*>(object)->completed) return true;
    return false;
}

}  // namespace

// Despite the name this hands out the one shared instance, so the reply handlers reach the same
// tables as the screens.
TaskLogic* TaskLogic::create() { return instance(); }

TaskLogic::TaskLogic() : m_running(engine::Dictionary::create()), m_daily(engine::Dictionary::create()) {
    // The confirm box of finishTaskByCash carries this name and the task, and the paid claim
    // starts from here. An object that is not a Task becomes null, which sendFinish ignores.
    engine::NotificationCenter::getInstance()->addObserver(this, "FINISH_TASK_BY_CASH", [this](engine::Ref* object) {
        finishTaskByCashStart(dynamic_cast<Task*>(object));
    });
}

// The observer captured this object, so it has to be removed before the object goes.
TaskLogic::~TaskLogic() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// ---- loading ----

void TaskLogic::loadTasks() {
    // The two replies may arrive in either order, since each fills a table of its own.
    Transaction::send<LoadTaskTran>();
    loadDailyTasks();
}

void TaskLogic::loadDailyTasks() { Transaction::send<GetDailyTaskTran>(); }

// Rebuilds the running tasks from the table: the finished list and the level decide which rows
// run, and the reply only adds their progress. A refused reply returns before the table is
// replaced, so the old tasks stay.
void TaskLogic::loadTasksOk(const engine::Dictionary* reply) {
    if (refused(reply, "tasks")) return;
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
        // Rows are taken in table order, so the first kRunningShown eligible ones run and later
        // ones wait until a claim frees a place.
        if (m_running->count() >= kRunningShown) break;
        engine::RefPtr<Task> task = engine::adopt(taskFromRow(row, 0));
        auto found = progress.find(row->code);
        // A task the reply does not mention starts at 0, and progress is capped at the goal: 9
        // reported for a goal of 5 is kept as 5.
        task->num = found == progress.end() ? 0 : std::min(found->second, task->goal);
        m_running->setObject(task.get(), task->code);
    }
    engine::log(engine::LogLevel::Debug, "======%u", m_running->count());
}

void TaskLogic::loadDailyTasksOk(const engine::Dictionary* reply) {
    if (refused(reply, "dailytasks")) return;
    // Emptied before the entries are read, so an accepted reply without a list leaves no daily
    // tasks.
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
        engine::RefPtr<Task> task = engine::adopt(taskFromRow(row, 1));
        // Taken uncapped, and the completed mark is not set here; checkTask sets it when it next
        // goes through the daily tasks.
        task->num = ReplyValues::integer(entry, "num");
        m_daily->setObject(task.get(), task->code);
    }
}

// ---- listing and state ----

engine::Array* TaskLogic::getRuningTask() {
    // Listing also brings the tasks up to date: each one listed has its state evaluated first, so
    // callers see current progress and completed marks.
    engine::Array* list = engine::Array::create();
    if (m_running->count() == 0) return list;
    engine::log(engine::LogLevel::Debug, "%u", m_running->count());
    for (const auto& entry : *m_running) {
        // addTask may put more tasks into the table than are shown; the surplus is neither listed
        // nor evaluated.
        if (list->count() >= kRunningShown) break;
        auto* task = static_cast<Task*>(entry.getObject());
        // False from evaluateState means that the game state did not settle the task, and then the
        // stored progress is held against the goal.
        if (!evaluateState(task) && task->num >= task->goal) task->completed = true;
        list->addObject(task);
    }
    return list;
}

// Reads progress from the game state for the kinds that have it there, and returns whether that
// settles the task. The completed mark is only ever set: with a goal of 100, a hot value of 120
// completes the task, and a later fall to 80 lowers the progress but leaves the mark.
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
            // A drink that is still closed settles kind 0 as not done. For a recipe the answer is
            // false, so the caller also compares the reported progress with the goal.
            return task->type == kKindDrinkOpen;
        }
        case kKindDrinkCapacity:
        case kKindDrinkLevel:
            if (const Drink* drink = DrinkLogic::create()->getDrinkByCode(task->goalcode))
                task->num = task->type == kKindDrinkLevel ? drink->level : drink->capacity;
            break;
        case kKindClubSize:
            // There is no partial progress for this kind: it stays as it was until the size is
            // reached, then jumps to the goal.
            if (clubSizeReached(task)) {
                task->num = task->goal;
                task->completed = true;
            }
            return true;
        case kKindDegree: task->num = res.degree; break;
        case kKindHot: task->num = res.hot; break;
        case kKindFriends: task->num = PlayerLogic::create()->getNeighborNum(); break;
        case kKindSecretaryLevel:
            // Without secretary data the last known level stays.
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
            // A goal code that does not begin with a number reads as rank 0.
            task->num = StarCardLogic::create()->getCardNumByRank(std::atoi(task->goalcode.c_str()));
            break;
        case kKindCardsAtLevel5: task->num = StarCardLogic::create()->getLevelCount(5); break;
        default: return false;
    }
    // Reached by the kinds that only copied a number above; the all-or-nothing kinds have returned
    // already.
    if (task->num >= task->goal) task->completed = true;
    return true;
}

engine::Array* TaskLogic::getDailyTasks() {
    engine::Array* list = engine::Array::create();
    // These are the table's own Task objects, not copies, and their state is not evaluated here.
    for (const auto& entry : *m_daily) list->addObject(entry.getObject());
    return list;
}

// ---- the progress hook ----

void TaskLogic::checkTask(int type, const engine::String* code, int num) {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    // A separate list, so the loop does not walk m_running itself while the tip listener is being
    // called. Building it has already evaluated the state of the tasks in it.
    engine::RefPtr<engine::Array> running(getRuningTask());
    for (engine::Ref* object : *running) {
        auto* task = static_cast<Task*>(object);
        // Type -1 checks everything and carries no progress of its own. For running tasks it
        // therefore never gets to the branch that sends a rise.
        if (type != -1 && task->type != type) continue;
        if (type == kKindClubSize) {
            // The listener is told at every such check while the size is reached, not just the
            // first time.
            if (clubSizeReached(task)) {
                task->num = task->goal;
                task->completed = true;
                tellGoalReached(task);
            }
            continue;
        }
        // Drink capacity and level, luxury and the secretary's level are read from the state; the
        // reported number is not used for them. The hot value moves on any report of its kind.
        if (task->type == kKindHot || type == kKindDrinkCapacity || type == kKindDrinkLevel || type == kKindDegree ||
            type == kKindSecretaryLevel) {
            evaluateState(task);
            if (task->num >= task->goal) {
                task->completed = true;
                tellGoalReached(task);
            }
            continue;
        }
        if (task->type == type && codeMatches(code, task)) {
            // Each task takes its own share of the report; the local progress moves when the server
            // confirms the rise, so two reports before the reply both count from the old progress.
            int rise = num;
            // With progress 3, goal 5 and a report of 4, the sum 7 passes the goal, so only the
            // missing 2 are sent. The task is marked and the listener told at once, before the
            // server answers.
            if (ReplyValues::sum(task->num, num) >= task->goal) {
                rise = task->goal - task->num;
                task->completed = true;
                tellGoalReached(task);
            }
            // A task already at its goal gives a rise of 0, and nothing is sent for it.
            if (rise > 0) addTaskNum(task->code, rise, 0);
            continue;
        }
        // A check of everything (or a report for another code) refreshes these kinds silently.
        if (task->type == kKindFriends || task->type == kKindCardsOfRank || task->type == kKindCardsAtLevel5 ||
            task->type == kKindSecretaryLevel || task->type == kKindStarPosts || task->type == kKindFilledPosts)
            evaluateState(task);
    }

    // Daily tasks are left alone below kDailyFromLevel, whatever was reported.
    if (m_daily->count() == 0 || res.level < kDailyFromLevel) return;
    engine::RefPtr<engine::Array> daily(getDailyTasks());
    for (engine::Ref* object : *daily) {
        auto* task = static_cast<Task*>(object);
        if (type == -1) {
            // A full check only compares the stored progress here; daily tasks do not go through
            // evaluateState.
            if (task->num >= task->goal) {
                task->completed = true;
                tellGoalReached(task);
            }
        } else if (task->type == kKindHot) {
            // A report of whatever type refreshes a daily hot task, while a running one waits for
            // its own kind or a full check.
            task->num = res.hot;
            if (task->num >= task->goal) {
                task->completed = true;
                tellGoalReached(task);
            }
        } else if (task->type == type && codeMatches(code, task)) {
            int rise = num;
            // Marked as completed at once, but the stored progress is still the old one. With
            // progress 3, goal 5 and a report of 2, the test below fails, and the listener hears
            // of it from addTaskNumOK once the progress is 5.
            if (ReplyValues::sum(task->num, num) >= task->goal) {
                rise = task->goal - task->num;
                task->completed = true;
            }
            if (rise > 0) addTaskNum(task->code, rise, 1);
            if (task->num >= task->goal) tellGoalReached(task);
        }
    }
}

void TaskLogic::tellGoalReached(Task* task) {
    if (m_tipTask) m_tipTask->notificationTask(task);
}

void TaskLogic::addTaskNum(const std::string& code, int num, int daily) {
    // The fields go in twice: addTaskNumOK needs the code, the rise and the daily flag again and
    // reads them under Request::kEchoKey.
    auto fields = {std::pair<const char*, std::string>{"code", code},
                   {"num", std::to_string(num)},
                   {"daily", std::to_string(daily)}};
    Transaction::send<AddNumTran>(textParams(fields), textParams(fields));
}

void TaskLogic::addTaskNumOK(const engine::Dictionary* reply) {
    // Nobody waits for the rise: a refusal is only logged, and the local progress stays.
    if (refused(reply, "addTaskNum")) return;
    const engine::Dictionary* sent = ReplyValues::dictIn(reply, Request::kEchoKey);
    const std::string& code = ReplyValues::text(sent, "code");
    engine::Dictionary* table = ReplyValues::integer(sent, "daily") != 0 ? m_daily.get() : m_running.get();
    auto* task = dynamic_cast<Task*>(table->objectForKey(code));
    // The task may have been claimed or its table reloaded since the rise was sent; the rise is
    // then dropped.
    if (!task) return;
    // Not capped at the goal: two reports of 2 sent from progress 3 of 5 each add their 2, ending
    // at 7. Comparisons with the goal therefore use "at least", not equality.
    task->num = ReplyValues::sum(task->num, ReplyValues::integer(sent, "num"));
    const Global* hub = Global::instance();
    // A confirmed rise is announced only at home and outside a party; elsewhere the progress still
    // moves, silently.
    if (task->num >= task->goal && hub->isHome() && !hub->inParty) tellGoalReached(task);
}

// ---- new tasks ----

engine::Array* TaskLogic::findNewTask() {
    // Builds the eligible tasks that are not running yet, without adding them; addTask does that.
    // The result is not cut to the free places, and it is empty while the running table is full.
    engine::Array* found = engine::Array::create();
    if (m_running->count() >= kRunningShown) return found;
    engine::Array* rows = ConfigLogic::create()->getAllTask();
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<TaskConfig*>(object);
        if (!eligible(row) || m_running->objectForKey(row->code)) continue;
        engine::RefPtr<Task> task = engine::adopt(taskFromRow(row, 0));
        // The list keeps its own reference, as the local one ends with this pass.
        found->addObject(task.get());
    }
    if (found->count() > 0)
        engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kShowNewTask);
    return found;
}

void TaskLogic::addTask() {
    engine::RefPtr<engine::Array> tasks(findNewTask());
    Global* hub = Global::instance();
    for (engine::Ref* object : *tasks) {
        auto* task = static_cast<Task*>(object);
        if (std::strtol(task->code.c_str(), nullptr, 10) == kHooliganTask) {
            // The counter lives in Global and includes earlier arrivals: at 1, two more may come.
            // It rises only after addHoodlum succeeds, and the first failure ends the loop, which
            // could otherwise run forever.
            Global::showMsgWithLabel(kHooliganWarning);
            while (hub->hooliganCount < kHooliganLimit && Screens::get().addHoodlum()) ++hub->hooliganCount;
        }
        // The table may grow past five; only the first five run.
        m_running->setObject(task, task->code);
    }
}

// ---- claims ----

void TaskLogic::finishTask(Task* task) { sendFinish(task, false); }

// Looks up the price, main table first, and shows one of two boxes. No claim is sent from here;
// that waits for the confirm box's notification.
void TaskLogic::finishTaskByCash(Task* task) {
    if (!task) return;
    ConfigLogic* config = ConfigLogic::create();
    const TaskConfig* row = config->getTaskConfigByCode(task->code);
    if (!row) row = config->getDailyConfigByCode(task->code);
    const int price = row ? row->gpay : 0;
    const int gold = Global::instance()->ownPlayer.res.cash;
    if (gold < price) {
        // The box names the shortfall: a price of 50 with 30 gold shows 20. Widening before the
        // minus keeps the negation from overflowing.
        Global::showMessageBox(CommonMessage::createWithMessage(
            withNumber(kCashShortFormat, ReplyValues::sum(price, -static_cast<long long>(gold))), "MsgCommand_TOCASH",
            ""));
        return;
    }
    Global::showMessageBox(
        CommonMessage::createWithMessage(withNumber(kCashConfirmFormat, price), "FINISH_TASK_BY_CASH", "", task));
}

// Called by the constructor's observer; the price is not compared with the gold a second time.
void TaskLogic::finishTaskByCashStart(Task* task) { sendFinish(task, true); }

void TaskLogic::sendFinish(Task* task, bool byCash) {
    // One claim at a time: a further one is dropped until finishTaskOK or finishTaskFailed clears
    // the flag, so a double tap cannot send the same task twice.
    if (!task || m_busy) return;
    m_busy = true;
    Global::openWaitWin();
    // The code is also passed on its own, because finishTaskOK needs it to find the task again.
    Transaction::send<FinishTaskTran>(
        textParams({{"code", task->code}, {"byCash", byCash ? "1" : "0"}, {"daily", std::to_string(task->daily)}}),
        task->code);
}

// Undoes what sendFinish set up and leaves the task in its table, so it can be claimed again.
void TaskLogic::finishTaskFailed() {
    m_busy = false;
    Global::closeWaitWin();
}

void TaskLogic::finishTaskOK(const engine::Dictionary* reply, const std::string& code) {
    // The wait window and the busy flag are released before the result is looked at, so the early
    // returns below cannot leave claiming blocked.
    Global::closeWaitWin();
    m_busy = false;
    if (ReplyValues::exactInteger(reply, "res") == kNotFinishedCode) {
        Global::showMsgBox(kNotFinishedText);
        return;
    }
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) return Transaction::showUnknownCode(ret);

    Global* hub = Global::instance();
    // Each code brings its own two commas, so 1 and then 2 give ",1,,2,", and finished() finds
    // both. This has to come before addTask, which looks up the parents of new tasks in this list.
    hub->ownPlayer.tasks = hub->ownPlayer.tasks + "," + code + ",";

    // Held: leaving its table may drop the last reference.
    engine::RefPtr<Task> task(dynamic_cast<Task*>(m_running->objectForKey(code)));
    if (!task) task = dynamic_cast<Task*>(m_daily->objectForKey(code));
    // A task that a reload has taken out of both tables gets no reward applied here, but the
    // finished list, the message and the redraw still follow.
    if (task) {
        // Only the first reward is given here; the others, the coins and the experience come with the
        // reply's shared resource fields.
        if (task->rewards->count() > 0) applyReward(static_cast<Reward*>(task->rewards->objectAtIndex(0)), reply);
        if (task->daily) {
            // Counts the claim as one step for tasks of this kind, running and daily; the null
            // code lets it match whatever their goal code is.
            checkTask(kKindDailyClaimed, nullptr, 1);
            m_daily->removeObjectForKey(code);
        } else {
            // Removed before addTask, because findNewTask returns nothing while the table is full.
            m_running->removeObjectForKey(code);
            addTask();
        }
    }
    Global::showMsgWithLabel(kRewardTakenText);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    if (task && hub->isInGuide()) centre->postNotification(GuideNotifications::kGuideTaskComplet, task.get());
    // Listed again after the removal, so the test below covers tasks that have just arrived and
    // whose goal the game state already meets.
    engine::RefPtr<engine::Array> running(getRuningTask());
    engine::RefPtr<engine::Array> daily(getDailyTasks());
    // Posted only when neither list holds a finished task still waiting to be claimed.
    if (!anyCompleted(running.get()) && !anyCompleted(daily.get()))
        centre->postNotification(GuideNotifications::kCompleteTask);
    if (m_refreshTask) m_refreshTask->refresh();
}

void TaskLogic::applyReward(const Reward* reward, const engine::Dictionary* reply) {
    switch (reward->type) {
        case Reward::kDrink: {
            DrinkLogic* drinks = DrinkLogic::create();
            engine::RefPtr<Drink> drink(drinks->getDrinkByCode(reward->code));
            if (!drink) return;  // a drink the club has no record of
            // Tested before openDrink runs, so the box appears only for a drink that was still
            // closed.
            if (!drink->open) {
                const Lang* lang = ConfigLogic::create()->getLangByCode(reward->code);
                Global::showMsgBoxWithDrinkOpen(lang ? lang->name : std::string(), drink->drinkCf.icon + ".png");
            }
            DrinkLogic::openDrink(drink.get(), ReplyValues::dictIn(reply, "p"));
            drinks->putDrink(drink.get(), reward->code);
            return;
        }
        case Reward::kItem: {
            PlayerLogic* player = PlayerLogic::create();
            engine::RefPtr<ItemObj> item(player->getItemByCode(reward->code));
            // An item the player does not own yet gets a new record; otherwise the reward is added
            // to the record already there.
            if (!item) item = ItemObj::createForCode(reward->code, Global::instance()->ownPlayer.id);
            item->addNum(reward->num);
            player->putItem(item.get());
            return;
        }
        case Reward::kFurniture: {
            // The server sends the new pieces' ids; at most the ids sent are stored, and only whole numbers.
            const engine::Array* ids = ReplyValues::arrayIn(reply, "p");
            // The test for a positive number also protects the cast below, where -1 would turn
            // into a huge count.
            if (!ids || reward->num <= 0) return;
            // A reward of 3 with two ids sent gives two pieces.
            const unsigned int count = std::min<unsigned int>(ids->count(), static_cast<unsigned int>(reward->num));
            const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(reward->code);
            for (unsigned int i = 0; i < count; ++i) {
                const auto* text = dynamic_cast<const engine::String*>(ids->objectAtIndex(i));
                const std::optional<int> id = text ? ReplyValues::exactIntegerOf(text->getString()) : std::nullopt;
                // An unusable id costs its piece; no later id is taken in its place.
                if (!id) continue;
                engine::RefPtr<Building> piece = engine::adopt(new Building());
                piece->id = *id;
                piece->pack = 1;
                piece->oldPack = 1;
                piece->code = reward->code;
                if (row) piece->config = *row;
                BuildLogic::create()->putBuild(piece.get());
            }
            return;
        }
        // Other reward types change nothing here.
        default: return;
    }
}

// ---- the free refresh ----

void TaskLogic::refreshTaskVip() {
    const Player& own = Global::instance()->ownPlayer;
    const VipConfig* vip = ConfigLogic::create()->getVipConfig(own.vip);
    // A VIP level without a table row has no free refreshes.
    const int allowed = vip ? vip->taskRefresh : 0;
    if (allowed <= 0) {
        Global::showMsgBox(kNoFreeRefreshText);
    } else if (own.res.taskRefresh < allowed) {
        Transaction::send<RefreshTaskTran>();
    } else {
        Global::showMsgBox(kFreeRefreshUsedText);
    }
}

void TaskLogic::refreshTaskVipOk(const engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    // The server keeps its own count and can refuse even when the local one still allowed the
    // request.
    if (ret == kRefreshesUsedCode) {
        Global::showMsgBox(kFreeRefreshUsedText);
        return;
    }
    if (ret != 0) return Transaction::showUnknownCode(ret);
    // The same reply carries the new daily list. Its "ret" is 0 at this point, so the refusal test
    // in there passes.
    loadDailyTasksOk(reply);
    Global::showMsgWithLabel(kRefreshedText);
    int& used = Global::instance()->ownPlayer.res.taskRefresh;
    // Counted only after success, so a refused refresh uses nothing up locally.
    used = ReplyValues::sum(used, 1);
    // Last, so that the open window redraws from the new list and the new count.
    if (m_refreshTask) m_refreshTask->refresh();
}
