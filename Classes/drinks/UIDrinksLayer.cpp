// The newer drinks window: the club's drinks of one kind under three tabs.
#include "drinks/UIDrinksLayer.h"

#include <algorithm>

#include "club/ClubStage.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/DrinksNotifications.h"
#include "drinks/UIDrinkItemBar.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/util/EngineUtility.h"

// Shows the drinks of one kind as a scrolling list and keeps its rows in step with restocks,
// extensions and level-ups. Choosing a tab clears the list, recounts the running extensions and
// starts a timer that adds the rows in small batches until all are in. After that, notices
// carrying a drink code drive the changes: the matching row redraws, and when the extension count
// moves, all rows learn whether another may start. The kind and the counts live outside the window
// object, so the chosen tab outlasts it.
int UIDrinksLayer::drinkType = 0;

namespace {

// Shared by the drinks windows of the process.
int itemNum = 0;                       // drinks of the shown tab
// Recounted at each tab change, then moved up and down by the extension notices in between.
int extendNum = 0;                     // running capacity extensions, as the window counts them
// Indexed by drinkType. With a limit of 1, a count of 0 allows a new extension and a count of 1
// bars it.
const int extendLimit[3] = {1, 1, 1};  // extensions that may run at once while that tab is shown

// Must name every notice the constructor observes, because the destructor unsubscribes by this
// list; one left out would still call a destroyed window.
const char* const kDrinkNotices[] = {SharedNotifications::kAddDrinkOk, DrinksNotifications::kExtendDrinkOk,
                                     DrinksNotifications::kUpdateDrinkExtend, DrinksNotifications::kLevelupDrinkOk,
                                     DrinksNotifications::kPauseUpdate};

// A notice whose object is not a string yields an empty code instead of failing.
std::string codeOf(engine::Ref* object) {
    const auto* text = dynamic_cast<const engine::String*>(object);
    return text ? text->getString() : std::string();
}

}  // namespace

// Refreshes itemNum as well, but only returns the extension count; the caller has to store it in
// extendNum.
int getExtendNum() {
    DrinkLogic* logic = DrinkLogic::create();
    itemNum = static_cast<int>(logic->getDrinksByType(UIDrinksLayer::drinkType)->count());
    return logic->runningExtensionCount();
}

bool getExtend() {
    // drinkType can be set from outside the window, so it is brought into 0 to 2 before it indexes
    // the table.
    const int type = std::clamp(UIDrinksLayer::drinkType, 0, 2);
    return extendLimit[type] > extendNum;
}

int UIDrinksLayer::extensionCount() { return extendNum; }

UIDrinksLayer::UIDrinksLayer() {
    GlobalRegistry::get()->drinksLayer = this;
    setTag(kTag);
    // Holds until the layout is loaded and menuSelect puts in the real count.
    extendNum = 0;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(UIDrinksLayer::addDrinkOk), SharedNotifications::kAddDrinkOk, nullptr);
    center->addObserver(this, callfuncO_selector(UIDrinksLayer::extendDrinkOk), DrinksNotifications::kExtendDrinkOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(UIDrinksLayer::extendDrinkOver),
                        DrinksNotifications::kUpdateDrinkExtend, nullptr);
    center->addObserver(this, callfuncO_selector(UIDrinksLayer::levelUpDrinkOk), DrinksNotifications::kLevelupDrinkOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(UIDrinksLayer::pauseUpdate), DrinksNotifications::kPauseUpdate,
                        nullptr);
}

UIDrinksLayer::~UIDrinksLayer() {
    EngineUtility::removeCacheForPng("ck_001");
    EngineUtility::removeCacheForPng("zb_lock");
    EngineUtility::removeCacheForPlist("ckbutton");
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kDrinkNotices) center->removeObserver(this, name);
    GlobalRegistry::clearEntry(GlobalRegistry::get()->drinksLayer, this);
}

UIDrinksLayer* UIDrinksLayer::create() { return engine::createAutoreleased<UIDrinksLayer>(); }

bool UIDrinksLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Dialogs go into the club stage while there is one, otherwise into the running scene.
engine::Node* UIDrinksLayer::uiRoot() {
    if (ClubStage* club = GlobalRegistry::get()->clubStage) return club;
    return engine::Director::getInstance()->getRunningScene();
}

void UIDrinksLayer::resumeScrolling() {
    // Only the presence of the string matters to pauseUpdate; its text is not read.
    engine::NotificationCenter::getInstance()->postNotification(DrinksNotifications::kPauseUpdate,
                                                                engine::String::create("1"));
}

void UIDrinksLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

// Claims every touch, so that nothing behind the window reacts to it.
bool UIDrinksLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

template <class F>
void UIDrinksLayer::forEachRow(F&& f) const {
    if (!m_tabs.container) return;
    for (engine::Node* child : m_tabs.container->getChildren())
        if (auto* row = dynamic_cast<UIDrinkItemBar*>(child)) f(row);
}

// Finds only rows already built under the shown tab; null is normal for a drink of another kind,
// and the callers check for it.
UIDrinkItemBar* UIDrinksLayer::getDrinkItemWithCode(const std::string& code) const {
    UIDrinkItemBar* found = nullptr;
    forEachRow([&](UIDrinkItemBar* row) {
        if (!found && row->getDrink() && row->getDrink()->code == code) found = row;
    });
    return found;
}

// ---- tabs and rows ----

void UIDrinksLayer::menuSelect(int tab) {
    if (tab < 1 || tab > kTabs) return;
    // The old rows go before the counters are reset, so a tab change in the middle of a build
    // simply starts over from row 0.
    if (m_tabs.container) m_tabs.container->removeAllChildrenWithCleanup(true);
    m_handRow = 0;
    m_rowsBuilt = 0;
    // Has to be set before getExtendNum, which reads it to pick the drinks it counts.
    drinkType = tab - 1;
    extendNum = getExtendNum();
    m_tabs.enableAllBut(tab);
    schedule(schedule_selector(UIDrinksLayer::addDrinks), kBuildInterval);
}

void UIDrinksLayer::onMenu1Clicked(engine::Ref*, engine::ControlEvent) { menuSelect(1); }

void UIDrinksLayer::onMenu2Clicked(engine::Ref*, engine::ControlEvent) { menuSelect(2); }

void UIDrinksLayer::onMenu3Clicked(engine::Ref*, engine::ControlEvent) { menuSelect(3); }

void UIDrinksLayer::addDrinks(float) {
    if (!m_tabs.list || !m_tabs.container) {
        unschedule(schedule_selector(UIDrinksLayer::addDrinks));
        return;
    }
    const bool allowed = getExtend();
    const float viewHeight = m_tabs.list->getViewSize().height;
    const int h = static_cast<int>(viewHeight / kRowsPerView);
    // Fetched again on each tick, so the number of drinks may change during a build; the lower
    // bound of 0 on the batch covers a list that has shrunk below the rows already made.
    engine::RefPtr<engine::Array> drinks(DrinkLogic::create()->getDrinksByType(drinkType));
    itemNum = static_cast<int>(drinks->count());
    // Sized for all rows from the first batch on, so that rows added early already stand at their
    // final height.
    m_tabs.list->setContentSize(engine::Size(kListWidth, static_cast<float>(itemNum * h)));
    const int batch = std::max(0, std::min(itemNum - m_rowsBuilt, kRowsPerTick));
    for (int i = m_rowsBuilt; i < m_rowsBuilt + batch; ++i) {
        auto* drink = static_cast<Drink*>(drinks->objectAtIndex(i));
        auto* row = dynamic_cast<UIDrinkItemBar*>(GlobalWindows::openSubUI(
            "jiushuibar.ccbi", "UIDrinkItemBar", UIDrinkItemBarLoader::loader(), m_tabs.container.get()));
        // A row that cannot be read leaves its place empty and still counts as built, so the timer
        // comes to an end.
        if (!row) continue;
        row->setDrink(drink, allowed);
        // Heights count from the bottom: with 10 drinks and h = 100, the first row sits at 900 and
        // the last at 0.
        row->setPosition(kRowX, static_cast<float>((itemNum - 1 - i) * h));
        engine::log(engine::LogLevel::Debug, "drinks code : %s", drink->code.c_str());
        if (taskMode && drink->code == taskDrinkCode) {
            row->showHand(taskType);
            m_handRow = i;
        }
    }
    const float contentHeight = static_cast<float>(itemNum * h);
    // With 10 rows of 100 in a view of 400, the plain offset is -600, which shows the top. A hand
    // on row 4 gives 400 - 7 * 100 = -300: heights 300 to 700 are visible and row 4, at 500, is
    // the second from the top. Index 0 counts as no hand, but the plain offset shows that row
    // anyway.
    if (taskMode && m_handRow != 0)
        m_tabs.list->setContentOffset(engine::Point(0, viewHeight - static_cast<float>((itemNum - m_handRow + 1) * h)),
                                      false);
    else m_tabs.list->setContentOffset(engine::Point(0, -(contentHeight - viewHeight)), false);
    m_rowsBuilt += batch;
    // An empty tab stops here on its first tick, as 0 >= 0.
    if (m_rowsBuilt >= itemNum) unschedule(schedule_selector(UIDrinksLayer::addDrinks));
}

void UIDrinksLayer::resetDrinkExtend() {
    const bool allowed = getExtend();
    forEachRow([allowed](UIDrinkItemBar* row) { row->setExtend(allowed); });
}

// ---- notifications ----

void UIDrinksLayer::addDrinkOk(engine::Ref* code) {
    if (UIDrinkItemBar* row = getDrinkItemWithCode(codeOf(code))) row->addDrinkProgress();
}

void UIDrinksLayer::extendDrinkOk(engine::Ref* code) {
    if (UIDrinkItemBar* row = getDrinkItemWithCode(codeOf(code))) row->extendDrinkProgress();
    // Counted even if the drink has no row here, since it may belong to another tab. It must
    // precede resetDrinkExtend, which tells the rows what getExtend makes of the new count.
    ++extendNum;
    resetDrinkExtend();
}

void UIDrinksLayer::extendDrinkOver(engine::Ref* code) {
    if (UIDrinkItemBar* row = getDrinkItemWithCode(codeOf(code))) row->updateDrinkExtend();
    // The test keeps the count from going below 0 when the extension was already missing from the
    // last recount.
    if (extendNum > 0) --extendNum;
    resetDrinkExtend();
}

// Redrawing the stars also checks the next level's requirement, so the level-up button is brought
// up to date too.
void UIDrinksLayer::levelUpDrinkOk(engine::Ref* code) {
    if (UIDrinkItemBar* row = getDrinkItemWithCode(codeOf(code))) row->setDrinkStar();
}

void UIDrinksLayer::pauseUpdate(engine::Ref* flag) {
    // No object freezes the list, any object frees it.
    if (m_tabs.list) m_tabs.list->setTouchEnabled(flag != nullptr);
}

// ---- buttons ----

void UIDrinksLayer::onControlButtonClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void UIDrinksLayer::onQuickAddDrinkBtnClicked(engine::Ref*, engine::ControlEvent) {
    DrinkRules::offerAutoRestockCard();
}

// Covers the window's own buttons only; those in the rows and the list itself keep their
// delegates.
void UIDrinksLayer::removeTouchDispatcher() {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    for (const auto& menu : m_tabs.tabs)
        if (menu) dispatcher->removeDelegate(menu.get());
    if (m_tabs.quickAdd) dispatcher->removeDelegate(m_tabs.quickAdd.get());
    if (m_closeButton) dispatcher->removeDelegate(m_closeButton.get());
}

// ---- layout binding ----

engine::SEL_CCControlHandler UIDrinksLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    using L = UIDrinksLayer;
    return DrinkTabs::resolve<L>(name, {"onQuickAddDrinkBtnClicked", {"menu1Clicked", "menu2Clicked", "menu3Clicked"}},
                                 {&L::onMenu1Clicked, &L::onMenu2Clicked, &L::onMenu3Clicked},
                                 {{"onControlButtonClicked", cccontrol_selector(L::onControlButtonClicked)}});
}

bool UIDrinksLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_tabs.bind({"drinkScrollView", "m_pQuickAddDrinkBtn", {"menu1", "menu2", "menu3"}})
                            .add("closeButton", m_closeButton)
                            .add("scrollbar", m_scrollbar),
                        name, node);
}

void UIDrinksLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The list is bound only once the layout has been read. The container must be taken before
    // menuSelect, since without it no rows are built.
    if (m_tabs.list) m_tabs.container = m_tabs.list->getContainer();
    GlobalWindows::showGameGuide(5, nullptr);
    // drinkType counts from 0 and tabs from 1, so a stored 1 reopens the window on tab 2.
    menuSelect(std::clamp(drinkType, 0, kTabs - 1) + 1);
}
