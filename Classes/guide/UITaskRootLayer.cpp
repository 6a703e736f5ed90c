// The newer task window: daily and main tabs and the free refresh.
#include "guide/UITaskRootLayer.h"

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "guide/FreeRefreshes.h"
#include "guide/Task.h"
#include "guide/TaskLogic.h"
#include "guide/UITaskSpecialLayer.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/util/EngineUtility.h"

namespace {

constexpr const char* kCompleteSpecial = "COMPLETE_SPECIAL_TASK";

bool anyDone(engine::Array* tasks) {
    for (engine::Ref* object : *tasks) {
        const auto* task = static_cast<const Task*>(object);
        if (task->num >= task->goal) return true;
    }
    return false;
}

}  // namespace

UITaskRootLayer::UITaskRootLayer() {
    GlobalRegistry::get()->uiTaskRootLayer = this;
    TaskLogic::create()->setRefreshTask(this);
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UITaskRootLayer::completeSpecialTaskCallBack), kCompleteSpecial, nullptr);
    // The page's quick-jump pictures come from this sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ckbutton.plist");
}

UITaskRootLayer::~UITaskRootLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    GlobalRegistry::clearEntry(GlobalRegistry::get()->uiTaskRootLayer, this);
    if (TaskLogic* logic = TaskLogic::existing(); logic && logic->getRefreshTask() == this)
        logic->setRefreshTask(nullptr);
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPng("ck_001");
}

UITaskRootLayer* UITaskRootLayer::create() { return engine::createAutoreleased<UITaskRootLayer>(); }

bool UITaskRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UITaskRootLayer::onEnter() {
    engine::Layer::onEnter();
    judgeWhichTaskIsCompleted();
}

void UITaskRootLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool UITaskRootLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UITaskRootLayer::choose(int tab, engine::ControlButton* button) {
    if (button) button->setEnabled(false);
    if (m_current && m_current != button) m_current->setEnabled(true);
    m_current = button;
    m_tab = tab;
}

void UITaskRootLayer::judgeWhichTaskIsCompleted() {
    TaskLogic* logic = TaskLogic::create();
    const int tab = !anyDone(logic->getRuningTask()) && anyDone(logic->getDailyTasks()) ? kTabDaily : kTabMain;
    choose(tab, tab == kTabDaily ? m_daily.get() : m_main.get());
    removePage();
    createTask(tab);
}

void UITaskRootLayer::onNormalBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_refresh) {
        m_refresh->setEnabled(true);
        m_refresh->setVisible(true);
    }
    if (m_refreshCount) m_refreshCount->setVisible(true);
    setVip();
    choose(kTabDaily, m_daily.get());
    removePage();
    createTask(kTabDaily);
}

void UITaskRootLayer::onSpecialBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_refresh) {
        m_refresh->setEnabled(false);
        m_refresh->setVisible(false);
    }
    if (m_refreshCount) m_refreshCount->setVisible(false);
    choose(kTabMain, m_main.get());
    removePage();
    createTask(kTabMain);
}

void UITaskRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void UITaskRootLayer::onRefreshBtnClicked(engine::Ref*, engine::ControlEvent) { TaskLogic::create()->refreshTaskVip(); }

void UITaskRootLayer::completeSpecialTaskCallBack(engine::Ref*) {}

void UITaskRootLayer::removePage() {
    if (m_page) m_page->removeFromParentAndCleanup(true);
    m_page.reset();
}

void UITaskRootLayer::createTask(int tab) {
    TaskLogic* logic = TaskLogic::create();
    engine::Array* tasks = nullptr;
    if (tab == kTabMain) {
        if (m_refresh) {
            m_refresh->setEnabled(false);
            m_refresh->setVisible(false);
        }
        if (m_refreshCount) m_refreshCount->setVisible(false);
        tasks = logic->getRuningTask();
    } else {
        setVip();
        tasks = logic->getDailyTasks();
    }
    if (tasks->count() == 0) return;
    auto* page = dynamic_cast<UITaskSpecialLayer*>(
        GlobalWindows::openSubUI(kPageFile, kPageClass, UITaskSpecialLayerLoader::loader(), this));
    if (!page) return;
    m_page = engine::RefPtr<UITaskSpecialLayer>(page);
    page->start(tab);
}

void UITaskRootLayer::refresh() {
    removePage();
    createTask(m_tab);
}

void UITaskRootLayer::refreshTaskCallback() {
    removePage();
    createTask(kTabDaily);
}

void UITaskRootLayer::setVip() { showFreeRefreshes(m_refresh.get(), m_refreshCount.get(), "(%d次)"); }

engine::SEL_CCControlHandler UITaskRootLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onNormalBtnClicked", cccontrol_selector(UITaskRootLayer::onNormalBtnClicked)},
                       {"onSpecialBtnClicked", cccontrol_selector(UITaskRootLayer::onSpecialBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(UITaskRootLayer::onCloseBtnClicked)},
                       {"onRefreshBtnClicked", cccontrol_selector(UITaskRootLayer::onRefreshBtnClicked)}});
}

bool UITaskRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("m_normalBtn", m_daily)
                            .add("m_specialBtn", m_main)
                            .add("m_pCloseBtn", m_close)
                            .add("m_pRefreshBtn", m_refresh)
                            .add("m_pRefreshCountLabel", m_refreshCount),
                        memberName, node);
}
