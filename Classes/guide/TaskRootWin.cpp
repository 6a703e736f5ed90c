// The quest book: daily and main tasks under two tabs, with the free refresh.
#include "guide/TaskRootWin.h"

#include "club/ClubNotifications.h"
#include "data/PingLogic.h"
#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/FreeRefreshes.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"

namespace {

constexpr const char* kCompleteSpecial = "COMPLETE_SPECIAL_TASK";
constexpr const char* kOpenMenu = ClubNotifications::kOpenMenuButton;
constexpr const char* kLeftFormat = "剩余%d次";

bool anyDone(engine::Array* tasks) {
    for (engine::Ref* object : *tasks) {
        const auto* task = static_cast<const Task*>(object);
        if (task->num >= task->goal) return true;
    }
    return false;
}

void showButton(engine::ControlButton* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

}  // namespace

TaskRootWin::TaskRootWin() {
    GlobalRegistry::get()->taskRootWin = this;
    TaskLogic::create()->setRefreshTask(this);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(TaskRootWin::completeSpecialTaskCallBack), kCompleteSpecial, nullptr);
    center->addObserver(this, callfuncO_selector(TaskRootWin::levelUpCallback), kOpenMenu, nullptr);
    // The task list's quick-jump pictures come from this sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(kSheet) + ".plist");
}

TaskRootWin::~TaskRootWin() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    GlobalRegistry::clearEntry(GlobalRegistry::get()->taskRootWin, this);
    // A newer book took the listener over when it was built; only this one's own registration goes.
    if (TaskLogic* logic = TaskLogic::existing(); logic && logic->getRefreshTask() == this)
        logic->setRefreshTask(nullptr);
    EngineUtility::removeCacheForPlist(kSheet);
    EngineUtility::removeCacheForPng(kPicture);
}

TaskRootWin* TaskRootWin::create() { return engine::createAutoreleased<TaskRootWin>(); }

bool TaskRootWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TaskRootWin::onEnter() {
    engine::Layer::onEnter();
    PingLogic* heartbeat = PingLogic::create();
    if (!heartbeat->isRunning()) heartbeat->startUpdate();
    if (GlobalPlayers::get()->ownPlayer.res.level <= kDailyAboveLevel) showButton(m_daily.get(), false);
}

void TaskRootWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool TaskRootWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

// ---- tabs ----

void TaskRootWin::setCurrentButton(engine::ControlButton* button) {
    if (m_current && m_current != button) m_current->setEnabled(true);
    m_current = button;
}

void TaskRootWin::chooseTab(int tab, engine::ControlButton* button) {
    if (button) button->setEnabled(false);
    m_tab = tab;
    setCurrentButton(button);
}

void TaskRootWin::showRefresh(bool shown) {
    if (m_refresh) {
        m_refresh->setEnabled(shown);
        m_refresh->setVisible(shown);
    }
    if (m_leftChance) m_leftChance->setVisible(shown);
}

void TaskRootWin::judgeWhichTaskIsCompleted() {
    TaskLogic* logic = TaskLogic::create();
    if (!anyDone(logic->getRuningTask()) && anyDone(logic->getDailyTasks())) {
        chooseTab(kTabDaily, m_daily.get());
        createTask(kTabDaily);
        return;
    }
    chooseTab(kTabMain, m_main.get());
    createTask(kTabMain);
}

void TaskRootWin::on_btn_DailyQuest(engine::Ref*, engine::ControlEvent) {
    showRefresh(true);
    setVip();
    chooseTab(kTabDaily, m_daily.get());
    removeTask(kTabMain);
    createTask(kTabDaily);
}

void TaskRootWin::on_btn_MainQuest(engine::Ref*, engine::ControlEvent) {
    showRefresh(false);
    chooseTab(kTabMain, m_main.get());
    removeTask(kTabDaily);
    createTask(kTabMain);
}

void TaskRootWin::on_btn_FreeRefresh(engine::Ref*, engine::ControlEvent) { TaskLogic::create()->refreshTaskVip(); }

void TaskRootWin::levelUpCallback(engine::Ref*) {
    showButton(m_daily.get(), GlobalPlayers::get()->ownPlayer.res.level > kDailyAboveLevel);
}

void TaskRootWin::completeSpecialTaskCallBack(engine::Ref*) {}

void TaskRootWin::refreshTaskCallback() {
    removeTask(m_tab);
    createTask(kTabDaily);
}

// ---- the content ----

void TaskRootWin::createTask(int tab) {
    m_content.reset();
    TaskLogic* logic = TaskLogic::create();
    if (tab == kTabMain) {
        if (logic->getRuningTask()->count() == 0) return;
    } else if (tab == kTabDaily) {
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
    content->start(tab);
}

void TaskRootWin::removeTask(int tab) {
    if (tab != kTabDaily && tab != kTabMain) return;
    if (m_content) m_content->removeFromParentAndCleanup(true);
    m_content.reset();
}

void TaskRootWin::refresh() {
    if (m_tab != kTabDaily && m_tab != kTabMain) return;
    removeTask(m_tab);
    createTask(m_tab);
}

void TaskRootWin::setVip() { showFreeRefreshes(m_refresh.get(), m_leftChance.get(), kLeftFormat); }

// ---- layout binding ----

engine::SEL_CCControlHandler TaskRootWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_DailyQuest", cccontrol_selector(TaskRootWin::on_btn_DailyQuest)},
                       {"on_btn_MainQuest", cccontrol_selector(TaskRootWin::on_btn_MainQuest)},
                       {"on_btn_FreeRefresh", cccontrol_selector(TaskRootWin::on_btn_FreeRefresh)}});
}

bool TaskRootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_DailyQuest", m_daily)
                            .add("btn_MainQuest", m_main)
                            .add("btn_FreeRefresh", m_refresh)
                            .add("lab_LeftChance", m_leftChance)
                            .add("lay_Content", m_contentArea),
                        memberName, node);
}

void TaskRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    judgeWhichTaskIsCompleted();
    // Whichever tab opened, the refresh appears only once the daily tab is tapped.
    if (m_refresh) {
        m_refresh->setEnabled(false);
        m_refresh->setVisible(false);
    }
    if (m_leftChance) m_leftChance->setVisible(false);
}
