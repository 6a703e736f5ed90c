// The older drinks window: a grid of the club's drinks of one type, inside the shared frame.
#include "drinks/DrinksWin.h"

#include <algorithm>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "drinks/Drink.h"
#include "drinks/DrinkItemWin.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkRules.h"
#include "drinks/DrinkTipWin.h"
#include "drinks/DrinksNotifications.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/SharedNotifications.h"

// Shows the drinks of one type as a grid and keeps its cells up to date through notifications.
// Once the layout is read, menuSelect clears the grid, fetches the drinks of the tab and lets
// addDrinks make the cells; a timer then keeps calling addDrinks, which also carries out a scroll
// that pointToDrink asked for. Notices carry a drink code that is looked up among the present
// cells. The shown type and the extension count are static, so getDrinkExtend can read them
// without a window.
int DrinksWin::drinkType = 0;
const int DrinksWin::drink_extend_Limit[3] = {1, 1, 1};
int DrinksWin::drinkExtendCount = 0;

namespace {

// Tab 1..3 and the drink type each shows.
constexpr int kTabTypes[3] = {0, 2, 1};

// The destructor unregisters by this list, so it has to name each notice the constructor observes.
const char* const kNotices[] = {
    SharedNotifications::kAddDrinkOk,     DrinksNotifications::kExtendDrinkOk, DrinksNotifications::kUpdateDrinkExtend,
    DrinksNotifications::kLevelupDrinkOk, DrinkItemWin::kSelectNotice,         DrinkTipWin::kScrollNotice,
    DrinksNotifications::kPauseUpdate};

// Any object that is not a string gives an empty text, which scrollEnable takes as off.
std::string codeOf(engine::Ref* object) {
    const auto* text = dynamic_cast<const engine::String*>(object);
    return text ? text->getString() : std::string();
}

// Type 2 gives tab 2 and type 1 gives tab 3; an unknown type falls back to the first tab.
int tabOfType(int type) {
    for (int tab = 1; tab <= 3; ++tab)
        if (kTabTypes[tab - 1] == type) return tab;
    return 1;
}

}  // namespace

bool getDrinkExtend() {
    // drinkType is public and writable, so it is clamped before it serves as an index.
    const int type = std::clamp(DrinksWin::drinkType, 0, 2);
    // With a limit of 1, no running extension gives 1 > 0 and allows one; a single running
    // extension gives 1 > 1 and refuses.
    return DrinksWin::drink_extend_Limit[type] > DrinksWin::drinkExtendCount;
}

int getDrinkExtendNum() { return DrinkLogic::create()->runningExtensionCount(); }

DrinksWin::DrinksWin() {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
    setTag(kTag);
    // Statics outlast a window, so each new one starts from type 0 and a zero count; menuSelect
    // later puts in the real count.
    drinkExtendCount = 0;
    drinkType = 0;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(DrinksWin::addDrinkOk), SharedNotifications::kAddDrinkOk, nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::extendDrinkOk), DrinksNotifications::kExtendDrinkOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::extendDrinkOver), DrinksNotifications::kUpdateDrinkExtend,
                        nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::levelUpDrinkOk), DrinksNotifications::kLevelupDrinkOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::selectCell), DrinkItemWin::kSelectNotice, nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::scrollEnable), DrinkTipWin::kScrollNotice, nullptr);
    center->addObserver(this, callfuncO_selector(DrinksWin::pauseUpdate), DrinksNotifications::kPauseUpdate, nullptr);
}

DrinksWin::~DrinksWin() {
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kNotices) center->removeObserver(this, name);
}

DrinksWin* DrinksWin::create() { return engine::createAutoreleased<DrinksWin>(); }

void DrinksWin::onExit() {
    RootWin::leaveHelpPage();
    unschedule(schedule_selector(DrinksWin::addDrinks));
    engine::Layer::onExit();
}

float DrinksWin::lineHeight() const { return RetinaTools::RetinaScale(kLineHeight); }

DrinkItemWin* DrinksWin::getDrinkItemWithCode(const std::string& code) const {
    if (!m_tabs.container) return nullptr;
    // Only the shown tab has cells, so a notice about a drink of another type finds none and
    // leaves the grid alone.
    for (engine::Node* child : m_tabs.container->getChildren())
        if (auto* cell = dynamic_cast<DrinkItemWin*>(child); cell && cell->getDrinkCode() == code) return cell;
    return nullptr;
}

void DrinksWin::setScrolling(bool on) {
    if (m_tabs.list) m_tabs.list->setTouchEnabled(on && m_tabCount >= kScrollFrom);
}

// ---- tabs and cells ----

void DrinksWin::menuSelect(int tab) {
    if (tab < 1 || tab > 3) return;
    // The old cells go before the counters are reset, since addDrinks starts at m_cellsMade and
    // would otherwise add to the former tab's grid.
    if (m_tabs.container) m_tabs.container->removeAllChildrenWithCleanup(true);
    m_selected = nullptr;
    m_cellsMade = 0;
    drinkType = kTabTypes[tab - 1];
    // Counted afresh from the drink logic, and before addDrinks, because the new cells are told
    // whether an extension is allowed.
    drinkExtendCount = getDrinkExtendNum();
    m_tabs.enableAllBut(tab);
    m_tabDrinks = DrinkLogic::create()->getDrinksByType(drinkType);
    m_tabCount = static_cast<int>(m_tabDrinks->count());
    if (m_tabs.list) {
        const engine::Size view = m_tabs.list->getViewSize();
        m_columnWidth = static_cast<int>(view.width / kColumns);
        // Rounds up: 10 drinks in 4 columns give 2 full lines and 1 for the rest, so 3.
        m_lineCount = m_tabCount / kColumns + (m_tabCount % kColumns ? 1 : 0);
        m_contentHeight = static_cast<int>(static_cast<float>(m_lineCount) * lineHeight());
        m_tabs.list->setContentSize(engine::Size(view.width, static_cast<float>(m_contentHeight)));
        // The offset is measured from the bottom, so this shows the top line: a content height of
        // 690 in a view of 500 gives -190. Content shorter than the view gets a positive offset
        // and still sits at the top.
        m_tabs.list->setContentOffset(engine::Point(0, -(static_cast<float>(m_contentHeight) - view.height)), false);
    }
    setScrolling(true);
    // Called directly, not left to the timer, so the cells exist when menuSelect returns;
    // pointToDrink looks for one right after it.
    addDrinks();
    schedule(schedule_selector(DrinksWin::addDrinks), kBuildInterval);
}

void DrinksWin::on_btn_NormalWine(engine::Ref*, engine::ControlEvent) { menuSelect(1); }
void DrinksWin::on_btn_RareWine(engine::Ref*, engine::ControlEvent) { menuSelect(2); }
void DrinksWin::on_btn_VipWine(engine::Ref*, engine::ControlEvent) { menuSelect(3); }

void DrinksWin::addDrinks(float) {
    // Without a container or a list there is nothing to fill, and a pending scroll stays pending.
    if (!m_tabs.container || !m_tabDrinks) return;
    // All cells of a tab at once. The engine's pool is not drained here: the window itself may still be
    // held only by it while its layout is being read.
    if (m_cellsMade < m_tabCount) {
        const bool allowed = getDrinkExtend();
        for (int i = m_cellsMade; i < m_tabCount; ++i) {
            auto* cell = dynamic_cast<DrinkItemWin*>(
                GlobalWindows::openSubUI(DrinkItemWin::kLayoutFile, DrinkItemWin::kClassName,
                                         DrinkItemWinLoader::loader(), m_tabs.container.get()));
            // A cell that can't be read leaves its place empty; it is not tried again until the
            // tab is rebuilt, as m_cellsMade is set to the full count below.
            if (!cell) continue;
            cell->setDrink(static_cast<Drink*>(m_tabDrinks->objectAtIndex(static_cast<unsigned>(i))), allowed);
            // Lines are placed from the bottom up: with 3 lines, drink 5 goes in column 1 at 3 - 1
            // - 1 = 1 line height, the middle line.
            cell->setPosition(
                RetinaTools::RetinaScale(kLeftMargin) + static_cast<float>((i % kColumns) * m_columnWidth),
                static_cast<float>(m_lineCount - 1 - i / kColumns) * lineHeight());
            cell->setTag(i);
        }
        m_cellsMade = m_tabCount;
    }
    if (m_scrollPending && m_tabs.list) {
        const float window = engine::Director::getInstance()->getWinSize().height;
        float y = m_tabs.list->getViewSize().height -
                  (static_cast<float>(m_contentHeight) - static_cast<float>(m_pointed / kColumns) * lineHeight());
        // Above 0 the view would run past the last line, so it stops there; otherwise the line is
        // left a twentieth of the window height below the top edge.
        if (y > 0) y = 0;
        else y -= 0.05f * window;
        m_tabs.list->setContentOffset(engine::Point(0, y), true);
        m_scrollPending = false;
    }
}

void DrinksWin::pointToDrink(const std::string& code, int taskType) {
    // The level 1 row is enough here, as only the drink's type is wanted.
    const DrinkCf* row = ConfigLogic::create()->getDrinkCf(code, 1);
    if (!row) return;
    if (row->type != drinkType) menuSelect(tabOfType(row->type));
    // Cleared first, so a drink that has a row but is not in the tab's list leaves no scroll
    // pending.
    m_pointed = -1;
    if (m_tabDrinks)
        for (unsigned i = 0; i < m_tabDrinks->count(); ++i) {
            if (static_cast<Drink*>(m_tabDrinks->objectAtIndex(i))->code != code) continue;
            m_pointed = static_cast<int>(i);
            if (DrinkItemWin* cell = getDrinkItemWithCode(code)) {
                GlobalWindows::addArrow(cell);
                if (engine::Node* arrow = cell->getChildByTag(DrinkItemWin::kArrowTag))
                    arrow->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height);
                cell->setTaskType(taskType);
            }
            break;
        }
    // Only a request: the next timed addDrinks does the scrolling and clears it.
    m_scrollPending = m_pointed >= 0;
}

void DrinksWin::update(float) {
    // A negative offset means content lies below the view; the margin of 5 hides the mark when the
    // list is practically at its end.
    if (m_downTag && m_tabs.list) m_downTag->setVisible(m_tabs.list->getContentOffset().y < -5);
}

// ---- notifications ----

void DrinksWin::addDrinkOk(engine::Ref* code) {
    if (DrinkItemWin* cell = getDrinkItemWithCode(codeOf(code))) cell->setDrinkAmount();
}

void DrinksWin::extendDrinkOk(engine::Ref* code) {
    if (DrinkItemWin* cell = getDrinkItemWithCode(codeOf(code))) cell->setDrinkAmount();
    // Counted even when the drink has no cell in the shown tab, since the count covers all types.
    ++drinkExtendCount;
}

void DrinksWin::extendDrinkOver(engine::Ref* code) {
    if (DrinkItemWin* cell = getDrinkItemWithCode(codeOf(code))) cell->setDrinkAmount();
    // Kept from going below 0, which would make getDrinkExtend allow more than the limit.
    if (drinkExtendCount > 0) --drinkExtendCount;
}

void DrinksWin::levelUpDrinkOk(engine::Ref* code) {
    if (DrinkItemWin* cell = getDrinkItemWithCode(codeOf(code))) cell->setDrinkMoney();
}

void DrinksWin::selectCell(engine::Ref* object) {
    auto* cell = dynamic_cast<DrinkItemWin*>(object);
    // The old cell is unmarked before the new one is marked, so touching the selected cell again
    // leaves it selected. An object that is not a cell just clears the selection.
    if (m_selected) m_selected->beSelect(false);
    m_selected = cell;
    if (cell) cell->beSelect(true);
}

void DrinksWin::scrollEnable(engine::Ref* flag) {
    // The list is fetched again because setScrolling decides by the drink count; the cells
    // themselves are not rebuilt.
    m_tabDrinks = DrinkLogic::create()->getDrinksByType(drinkType);
    m_tabCount = static_cast<int>(m_tabDrinks->count());
    setScrolling(codeOf(flag) == "1");
}

// Here the mere presence of an object turns scrolling on, whatever its text; null turns it off.
void DrinksWin::pauseUpdate(engine::Ref* flag) { setScrolling(flag != nullptr); }

// ---- buttons ----

void DrinksWin::onQuickAddDrinkBtnClicked(engine::Ref*, engine::ControlEvent) { DrinkRules::offerAutoRestockCard(); }

void DrinksWin::onControlButtonClicked(engine::Ref*, engine::ControlEvent) {
    // Leaving the parent may drop the last reference, so this one keeps the window alive until the
    // method returns.
    engine::RefPtr<DrinksWin> self(this);
    removeFromParentAndCleanup(true);
}

// ---- layout binding ----

engine::SEL_CCControlHandler DrinksWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    if (target != this) return nullptr;
    return DrinkTabs::resolve<DrinksWin>(
        name, {"on_btn_UseAutoCard", {"on_btn_NormalWine", "on_btn_RareWine", "on_btn_VipWine"}},
        {&DrinksWin::on_btn_NormalWine, &DrinksWin::on_btn_RareWine, &DrinksWin::on_btn_VipWine});
}

bool DrinksWin::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        m_tabs.bind({"scr_WineArea", "btn_UseAutoCard", {"btn_NormalWine", "btn_RareWine", "btn_VipWine"}})
            .add("img_DownTag", m_downTag),
        name, node);
}

void DrinksWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Has to come before menuSelect: without the container addDrinks returns at once and the grid
    // stays empty.
    if (m_tabs.list) m_tabs.container = m_tabs.list->getContainer();
    GlobalWindows::showGameGuide(5, nullptr);
    menuSelect(tabOfType(drinkType));
    scheduleUpdate();
}
