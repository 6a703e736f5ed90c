// The hire picker: the friend and star-card grids, and the hires they start.
#include "staff/HireFriendOrStarWin.h"

#include <cstdint>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "social/Neighbor.h"
#include "staff/HireFriendCell.h"
#include "staff/HireStarCell.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"

namespace {

// Rows of a four-column grid: ceil(n / 4), 0 for an empty list.
int rowsFor(int n) { return n > 0 ? (n + HireFriendOrStarWin::kColumns - 1) / HireFriendOrStarWin::kColumns : 0; }

}  // namespace

// The observers are set up for the window's whole life, not just its time on the scene. The two
// cell notifications bring the person or card to hire, and the third closes the picker.
HireFriendOrStarWin::HireFriendOrStarWin() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, HireFriendCell::kHireNotification,
                        [this](engine::Ref* person) { selectFriendCallback(person); });
    centre->addObserver(this, HireStarCell::kHireNotification, [this](engine::Ref* card) { selectStarCallback(card); });
    centre->addObserver(this, kHiredNotification, [this](engine::Ref* unused) { select_callback(unused); });
}

// The observers capture a bare this pointer, so they must go before the object does, or a later
// notification would call into freed memory.
HireFriendOrStarWin::~HireFriendOrStarWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

HireFriendOrStarWin* HireFriendOrStarWin::create() { return engine::createAutoreleased<HireFriendOrStarWin>(); }

// The cells are built on entering the scene, after the layout reader has bound the list; the
// per-frame update then keeps the mark and the rest times current until onExit stops it.
void HireFriendOrStarWin::onEnter() {
    TemplateWin::onEnter();
    setItem();
    scheduleUpdate();
}

void HireFriendOrStarWin::onExit() {
    unscheduleUpdate();
    TemplateWin::onExit();
}

engine::SEL_CCControlHandler HireFriendOrStarWin::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Friend", cccontrol_selector(HireFriendOrStarWin::on_btn_Friend)},
                       {"on_btn_Star", cccontrol_selector(HireFriendOrStarWin::on_btn_Star)}});
}

bool HireFriendOrStarWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // The tab constants are one above their button's index in m_tabButtons, hence the minus one
    // here and in showTab.
    return BIND_MEMBERS(MemberBindings()
                            .add("img_MenuChoose", m_marker)
                            .add("btn_Friend", m_tabButtons[kFriendTab - 1])
                            .add("btn_Star", m_tabButtons[kStarTab - 1])
                            .add("scr_FriendArea", m_list)
                            .add("img_DownTag", m_moreBelow),
                        memberName, node);
}

void HireFriendOrStarWin::addArrow() {
    if (m_tab != kFriendTab) return;
    Global::addArrow(this);
    // The arrow is looked up by tag and left where it is if not found. In a 960 by 640 window with
    // both scales at 1 it goes to x 480 - 230 = 250 and y 320 + 240 = 560.
    if (engine::Node* arrow = getChildByTag(1000)) {
        const engine::Size& window = engine::Director::getInstance()->getWinSize();
        arrow->setPosition(window.width / 2 - 230 * Global::wScale, window.height / 2 + 240 * Global::hScale);
    }
}

// Sizes the list for n cells and scrolls it to the top; scrollAbove is the number of cells that
// fit without scrolling. It uses m_list unchecked, relying on setItem's test.
void HireFriendOrStarWin::layOut(int n, float rowHeight, int scrollAbove) {
    const engine::Size& view = m_list->getViewSize();
    const float height = static_cast<float>(rowsFor(n)) * rowHeight;
    m_list->setContentSize(engine::Size(view.width, height));
    // The offset places the content's bottom edge, so this lines up the top edges. Ten cells make
    // 3 rows; at 100 each in a view 200 high the offset is -100. A single row gives +100 and still
    // sits at the top.
    m_list->setContentOffset(engine::Point(0, view.height - height));
    const bool scrolls = n > scrollAbove;
    m_list->setTouchEnabled(scrolls);
    if (m_moreBelow) m_moreBelow->setVisible(scrolls);
}

void HireFriendOrStarWin::setItem() {
    // Reset before the early return, so update never counts cells of an earlier fill.
    m_count = 0;
    if (!m_list || !m_list->getContainer()) return;
    engine::Node* container = m_list->getContainer();
    const engine::Size& view = m_list->getViewSize();
    if (m_tab == kStarTab) setStarItems(container, view.width, view.height);
    else setFriendItems(container, view.width, view.height);
}

void HireFriendOrStarWin::setFriendItems(engine::Node* container, float width, float height) {
    engine::RefPtr<engine::Array> people(PlayerLogic::create()->getCanHireNeighbors());
    const int n = static_cast<int>(people->count());
    const float rowHeight = height / kFriendRows;
    layOut(n, rowHeight, kColumns * kFriendRows);
    // Read after layOut, which has just set it; the rows are measured downward from this height.
    const float contentHeight = m_list->getContentSize().height;
    const float column = width / kColumns;
    for (int j = 0; j < n; ++j) {
        auto* cell = dynamic_cast<HireFriendCell*>(Global::openSubUI(
            HireFriendCell::kLayoutFile, HireFriendCell::kClassName, HireFriendCellLoader::loader(), nullptr));
        if (!cell) break;  // the read logged why; no cell can be shown
        cell->createFriendItem(dynamic_cast<Neighbor*>(people->objectAtIndex(static_cast<unsigned int>(j))));
        const engine::Size& size = cell->getContentSize();
        // Cell 5 falls in column 1, row 1: one column width across plus half the spare width, and
        // one row plus the cell's own height below the top.
        cell->setPosition((j % kColumns) * column + (column - size.width) / 2,
                          contentHeight - (j / kColumns) * rowHeight - size.height);
        container->addChild(cell, 0, j);
        if (engine::ControlButton* button = cell->getButton()) button->setTag(j + kButtonTagBase);
        // Counts only cells really added, so a failed read leaves the number right.
        m_count = j + 1;
    }
}

void HireFriendOrStarWin::setStarItems(engine::Node* container, float width, float height) {
    engine::RefPtr<engine::Array> cards(StarCardLogic::create()->getStarCardInfo(false));
    const int n = static_cast<int>(cards->count());
    const float rowHeight = height / kStarRows;
    layOut(n, rowHeight, kColumns * kStarRows);
    const float contentHeight = m_list->getContentSize().height;
    const float column = width / kColumns;
    // Read once, so all cards of this fill are judged against the same moment.
    const std::int64_t now = Global::instance()->serverTime;
    for (int i = 0; i < n; ++i) {
        auto* cell = dynamic_cast<HireStarCell*>(Global::openSubUI(HireStarCell::kLayoutFile, HireStarCell::kClassName,
                                                                   HireStarCellLoader::loader(), nullptr));
        if (!cell) break;
        auto* card = static_cast<StarCard*>(cards->objectAtIndex(static_cast<unsigned int>(i)));
        cell->createStarCardItem(card);
        cell->setScale(kStarScale);
        const engine::Size& size = cell->getContentSize();
        cell->setPosition((i % kColumns) * column + (column - size.width) / 2,
                          contentHeight - (i / kColumns) * rowHeight - 0.82f * size.height);
        // The index doubles as the tag by which update finds the cell again.
        container->addChild(cell, 0, i);
        // A card whose rest ends exactly now already counts as rested.
        if (card->restEnd > now) cell->isRest(true, card->restEnd);
        else cell->isRest(false, 0);
        m_count = i + 1;
    }
}

void HireFriendOrStarWin::update(float) {
    if (!m_list) return;
    // Below zero, part of the content lies under the view. From a start at -100 the offset rises
    // to 0 at the bottom, and the mark hides once it is within the slack. This overrides what
    // layOut set.
    if (m_moreBelow) m_moreBelow->setVisible(m_list->getContentOffset().y < -kMoreBelowSlack);
    if (m_tab != kStarTab) return;
    engine::Node* container = m_list->getContainer();
    // Looks up tags 0 to m_count - 1 and refreshes only the cells that are resting; a missing
    // container ends the loop at once.
    for (int i = 0; container && i < m_count; ++i)
        if (auto* cell = dynamic_cast<HireStarCell*>(container->getChildByTag(i)); cell && cell->getRest())
            cell->updataRestTime();
}

void HireFriendOrStarWin::showTab(int tab) {
    // Must be set before setItem, which chooses the grid by it.
    m_tab = tab;
    engine::ControlButton* button = m_tabButtons[tab - 1].get();
    if (m_marker && button) m_marker->setPositionY(button->getPositionY());
    // The old cells go first, since the new ones use the same tags from 0 and would otherwise lie
    // on top of them.
    if (m_list && m_list->getContainer()) m_list->getContainer()->removeAllChildrenWithCleanup(true);
    setItem();
}

void HireFriendOrStarWin::on_btn_Friend(engine::Ref*, engine::ControlEvent) {
    // A tap on the tab already shown keeps its cells and scroll position.
    if (m_tab == kFriendTab) return;
    showTab(kFriendTab);
}

void HireFriendOrStarWin::on_btn_Star(engine::Ref*, engine::ControlEvent) {
    // Done before the tab test, so the arrow goes even when the star tab is already open.
    Global::removeArrow(this);
    if (m_tab == kStarTab) return;
    showTab(kStarTab);
}

// The notification brings only the person; the post comes from this picker's m_hireType. An object
// of another type is ignored.
void HireFriendOrStarWin::selectFriendCallback(engine::Ref* object) {
    const auto* person = dynamic_cast<const Neighbor*>(object);
    if (!person) return;
    PlayerLogic::create()->hireFriend(person->id, m_hireType, person->level);
}

void HireFriendOrStarWin::selectStarCallback(engine::Ref* object) {
    const auto* card = dynamic_cast<const StarCard*>(object);
    if (!card) return;
    // Kept in a member, so the dictionary outlives this handler; the next star hire replaces it.
    // The post travels as text, so 3 becomes "3".
    m_starHire = engine::Dictionary::create();
    m_starHire->setObject(engine::String::create(card->code), "code");
    m_starHire->setObject(engine::String::create(std::to_string(m_hireType)), "job");
    PlayerLogic::create()->hireStar(m_starHire.get());
}

void HireFriendOrStarWin::select_callback(engine::Ref*) {
    // Only while this picker is what its frame shows.
    auto* frame = dynamic_cast<RootWin*>(getParent());
    // A picker with no root window as parent, or one no longer its content, must not send that
    // window back from some other page.
    if (!frame || frame->getContent() != this) return;
    // Going back may drop the last reference to this picker while its own callback is running;
    // this one keeps it alive until the function ends.
    engine::RefPtr<HireFriendOrStarWin> protector(this);
    frame->back();
}
