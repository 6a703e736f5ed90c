// The quest book: daily and main tasks under two tabs, with the free refresh.
#include "guide/TaskRootWin.h"

#include "club/ClubNotifications.h"
#include "data/PingLogic.h"
#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "guide/TaskLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Fills the frame that TaskTabsWin steers: the base class decides which tab is current and calls
// removeContent and createTask, and this class puts a TaskWin for that tab into the content area.
// Once the layout is read, onNodeLoaded opens the first tab; tab taps and refreshes then take the
// same remove-and-create path. The daily tab's button follows the own player's level, on entry and
// at each kOpenMenu notification.
constexpr const char* kOpenMenu = ClubNotifications::kOpenMenuButton;

void showButton(engine::ControlButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

}  // namespace

// The braces fill Layout by position: the daily, main, refresh and count members, the three
// handlers in the same daily, main, refresh order, then the count's format. Two swapped names
// would still compile but bind the wrong control.
TaskRootWin::TaskRootWin()
    : TaskTabsWin({"btn_DailyQuest", "btn_MainQuest", "btn_FreeRefresh", "lab_LeftChance", "on_btn_DailyQuest",
                   "on_btn_MainQuest", "on_btn_FreeRefresh", "剩余%d次"}) {
    GlobalRegistry::get()->taskRootWin = this;
    // The base destructor removes all observers of this object, so this one needs no removal of
    // its own.
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(TaskRootWin::levelUpCallback),
                                                           kOpenMenu, nullptr);
}

TaskRootWin::~TaskRootWin() { GlobalRegistry::clearEntry(GlobalRegistry::get()->taskRootWin, this); }

TaskRootWin* TaskRootWin::create() { return engine::createAutoreleased<TaskRootWin>(); }

void TaskRootWin::onEnter() {
    engine::Layer::onEnter();
    PingLogic* heartbeat = PingLogic::create();
    if (!heartbeat->isRunning()) heartbeat->startUpdate();
    // This can only hide: at level 10 the button goes, at 11 it is left as the layout made it.
    // Showing it again is left to levelUpCallback.
    if (GlobalPlayers::get()->ownPlayer.res.level <= kDailyAboveLevel) showButton(m_daily.get(), false);
}

void TaskRootWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

// ---- tabs ----

void TaskRootWin::on_btn_DailyQuest(engine::Ref* sender, engine::ControlEvent event) { onDailyTab(sender, event); }

void TaskRootWin::on_btn_MainQuest(engine::Ref* sender, engine::ControlEvent event) { onMainTab(sender, event); }

void TaskRootWin::on_btn_FreeRefresh(engine::Ref* sender, engine::ControlEvent event) { onFreeRefresh(sender, event); }

void TaskRootWin::levelUpCallback(engine::Ref*) {
    showButton(m_daily.get(), GlobalPlayers::get()->ownPlayer.res.level > kDailyAboveLevel);
}

// ---- the content ----

void TaskRootWin::createTask(int tab) {
    // Drops only the reference; the base class has already taken the old list off the screen
    // through removeContent. The early returns below then leave no content.
    m_content.reset();
    TaskLogic* logic = TaskLogic::create();
    if (tab == kTabMain) {
        if (logic->getRuningTask()->count() == 0) return;
    } else if (tab == kTabDaily) {
        // Runs before the empty check, so the count is current even when there is no daily task.
        setVip();
        if (logic->getDailyTasks()->count() == 0) return;
    } else {
        return;
    }
    if (!m_contentArea) return;
    auto* content = dynamic_cast<TaskWin*>(
        GlobalWindows::openSubUI(kContentFile, kContentClass, TaskWinLoader::loader(), m_contentArea.get()));
    if (!content) return;
    m_content = engine::RefPtr<TaskWin>(content);
    // TaskWin::onEnter does not fill the list on its first entry, so this call has to.
    content->start(tab);
}

void TaskRootWin::removeTask(int tab) {
    if (tab == kTabDaily || tab == kTabMain) removeContent();
}

void TaskRootWin::removeContent() {
    if (m_content) m_content->removeFromParentAndCleanup(true);
    m_content.reset();
}

// ---- layout binding ----

void TaskRootWin::bindOwn(MemberBindings& table) { table.add("lay_Content", m_contentArea); }

void TaskRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Needs the bound members: without m_contentArea, createTask stops before it opens a list.
    judgeWhichTaskIsCompleted();
    // Whichever tab opened, the refresh appears only once the daily tab is tapped.
    showRefresh(false);
}
