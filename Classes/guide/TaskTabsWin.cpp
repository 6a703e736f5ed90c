// The task windows' tabs and free refresh.
#include "guide/TaskTabsWin.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/FreeRefreshes.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "shell/util/EngineUtility.h"

namespace {

// Keeps the state both tabs share: the current tab, its disabled button, and the moment the list
// is dropped and built again through the subclass's removeContent and createTask. The window
// registers as TaskLogic's one refresh listener when it is built, so a claim or refresh there
// comes back as refresh(). Member and handler names arrive in a Layout, which lets windows with
// different layouts use the same code.
constexpr const char* kCompleteSpecial = "COMPLETE_SPECIAL_TASK";

// Progress equal to the goal counts as done, so 3 of 3 is enough; an empty list gives false.
bool anyDone(engine::Array* tasks) {
    for (engine::Ref* object : *tasks) {
        const auto* task = static_cast<const Task*>(object);
        if (task->num >= task->goal) return true;
    }
    return false;
}

}  // namespace

// The copied Layout holds pointers, not text, so the names must outlive the window, as string
// literals do.
TaskTabsWin::TaskTabsWin(const Layout& layout) : m_layout(layout) {
    TaskLogic::create()->setRefreshTask(this);
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(TaskTabsWin::completeSpecialTaskCallBack), kCompleteSpecial, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(kSheet) + ".plist");
}

TaskTabsWin::~TaskTabsWin() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // A newer window took the listener over when it was built; only this one's own registration goes.
    if (TaskLogic* logic = TaskLogic::existing(); logic && logic->getRefreshTask() == this)
        logic->setRefreshTask(nullptr);
    EngineUtility::removeCacheForPlist(kSheet);
    EngineUtility::removeCacheForPng(kPicture);
}

bool TaskTabsWin::init() { return initWithTouches(); }

bool TaskTabsWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void TaskTabsWin::refresh() {
    // The old list must go first: TaskRootWin::createTask drops its reference without detaching
    // the node, so a list still attached would stay beside the new one.
    removeContent();
    createTask(m_tab);
}

void TaskTabsWin::refreshTaskCallback() {
    removeContent();
    createTask(kTabDaily);
}

void TaskTabsWin::judgeWhichTaskIsCompleted() {
    TaskLogic* logic = TaskLogic::create();
    // Running tasks win: when one of them is done, the daily list is not even asked for. Only the
    // five that getRuningTask hands out count here.
    const int tab = !anyDone(logic->getRuningTask()) && anyDone(logic->getDailyTasks()) ? kTabDaily : kTabMain;
    chooseTab(tab, tab == kTabDaily ? m_daily.get() : m_main.get());
    removeContent();
    createTask(tab);
}

void TaskTabsWin::setVip() { showFreeRefreshes(m_refresh.get(), m_count.get(), m_layout.countFormat); }

void TaskTabsWin::setCurrentButton(engine::ControlButton* button) {
    // The comparison matters when the same tab is chosen again: chooseTab has just disabled that
    // button, and it must stay disabled.
    if (m_current && m_current != button) m_current->setEnabled(true);
    m_current = button;
}

void TaskTabsWin::completeSpecialTaskCallBack(engine::Ref*) {}

engine::SEL_CCControlHandler TaskTabsWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    // Handler names pair with these methods by position, so both lists must keep the order daily,
    // main, refresh.
    const engine::SEL_CCControlHandler shared = NamedHandlers::resolve<TaskTabsWin>(
        selectorName, {}, m_layout.handlers,
        {&TaskTabsWin::onDailyTab, &TaskTabsWin::onMainTab, &TaskTabsWin::onFreeRefresh});
    // Walked either way, so that a catalogue open over the call lists every name.
    const engine::SEL_CCControlHandler own = resolveOwn(selectorName);
    return shared ? shared : own;
}

bool TaskTabsWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add(m_layout.daily, m_daily).add(m_layout.main, m_main).add(m_layout.refresh, m_refresh);
    table.add(m_layout.count, m_count);
    // The subclass adds its names to the same table, so one lookup serves both.
    bindOwn(table);
    return BIND_MEMBERS(table, memberName, node);
}

void TaskTabsWin::bindOwn(MemberBindings&) {}

engine::SEL_CCControlHandler TaskTabsWin::resolveOwn(const char*) { return nullptr; }

void TaskTabsWin::onDailyTab(engine::Ref*, engine::ControlEvent) {
    showRefresh(true);
    setVip();
    chooseTab(kTabDaily, m_daily.get());
    removeContent();
    createTask(kTabDaily);
}

void TaskTabsWin::onMainTab(engine::Ref*, engine::ControlEvent) {
    showRefresh(false);
    chooseTab(kTabMain, m_main.get());
    removeContent();
    createTask(kTabMain);
}

// Only starts the request; the list is drawn again when the logic calls its listener.
void TaskTabsWin::onFreeRefresh(engine::Ref*, engine::ControlEvent) { TaskLogic::create()->refreshTaskVip(); }

// A null button still changes the tab and enables the previous button, leaving no current one.
void TaskTabsWin::chooseTab(int tab, engine::ControlButton* button) {
    if (button) button->setEnabled(false);
    m_tab = tab;
    setCurrentButton(button);
}

void TaskTabsWin::showRefresh(bool shown) {
    if (m_refresh) {
        m_refresh->setEnabled(shown);
        m_refresh->setVisible(shown);
    }
    if (m_count) m_count->setVisible(shown);
}
