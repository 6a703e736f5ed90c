// The newer task window: daily and main tabs and the free refresh.
#include "guide/UITaskRootLayer.h"

#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "guide/TaskLogic.h"
#include "guide/UITaskSpecialLayer.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Runs the tabbed task window by handing TaskTabsWin the names of its buttons, label and handlers,
// and by building one list page per tab. On entering, a tab is judged; createTask fetches that
// tab's tasks and opens the page as a child, and removeContent takes it down again. The tab and
// refresh handlers only pass on to the base class. The hub entry is set here and given up in the
// destructor.
UITaskRootLayer::UITaskRootLayer()
    : TaskTabsWin({"m_normalBtn", "m_specialBtn", "m_pRefreshBtn", "m_pRefreshCountLabel", "onNormalBtnClicked",
                   "onSpecialBtnClicked", "onRefreshBtnClicked", "(%d次)"}) {
    GlobalRegistry::get()->uiTaskRootLayer = this;
}

UITaskRootLayer::~UITaskRootLayer() { GlobalRegistry::clearEntry(GlobalRegistry::get()->uiTaskRootLayer, this); }

UITaskRootLayer* UITaskRootLayer::create() { return engine::createAutoreleased<UITaskRootLayer>(); }

void UITaskRootLayer::onEnter() {
    engine::Layer::onEnter();
    // Done on entering and not in the constructor, when the layout has not yet bound any widget.
    judgeWhichTaskIsCompleted();
}

void UITaskRootLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

void UITaskRootLayer::onNormalBtnClicked(engine::Ref* sender, engine::ControlEvent event) { onDailyTab(sender, event); }

void UITaskRootLayer::onSpecialBtnClicked(engine::Ref* sender, engine::ControlEvent event) { onMainTab(sender, event); }

void UITaskRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

void UITaskRootLayer::onRefreshBtnClicked(engine::Ref* sender, engine::ControlEvent event) {
    onFreeRefresh(sender, event);
}

void UITaskRootLayer::removeContent() {
    // m_page still holds a reference during the removal, so the page cannot be freed halfway; the
    // reset then lets it go. Does nothing when no page is open.
    if (m_page) m_page->removeFromParentAndCleanup(true);
    m_page.reset();
}

void UITaskRootLayer::createTask(int tab) {
    TaskLogic* logic = TaskLogic::create();
    engine::Array* tasks = nullptr;
    // Any tab value other than kTabMain is treated as daily.
    if (tab == kTabMain) {
        showRefresh(false);
        tasks = logic->getRuningTask();
    } else {
        setVip();
        tasks = logic->getDailyTasks();
    }
    // Without tasks no page is opened, and the tab stays empty.
    if (tasks->count() == 0) return;
    // The cast gives null when nothing was opened or the node is of another class; m_page is then
    // left alone.
    auto* page = dynamic_cast<UITaskSpecialLayer*>(
        GlobalWindows::openSubUI(kPageFile, kPageClass, UITaskSpecialLayerLoader::loader(), this));
    if (!page) return;
    m_page = engine::RefPtr<UITaskSpecialLayer>(page);
    // Only now are the page's widgets bound, which filling the slots relies on.
    page->start(tab);
}

engine::SEL_CCControlHandler UITaskRootLayer::resolveOwn(const char* selectorName) {
    // Only the close button is resolved here; the other handlers' names went to the base
    // constructor.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UITaskRootLayer::onCloseBtnClicked)}});
}

void UITaskRootLayer::bindOwn(MemberBindings& table) { table.add("m_pCloseBtn", m_close); }
