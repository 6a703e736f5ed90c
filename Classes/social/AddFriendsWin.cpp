// The older add-friends window: source tabs, the sex filter and the grid of players to ask for friendship.
#include "social/AddFriendsWin.h"

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "social/CellFriendListItemWin.h"
#include "social/HintAddFriendWin.h"
#include "social/Neighbor.h"
#include "social/SocialNotifications.h"

// Lists players to befriend, by source and sex. A source tab asks PlayerLogic for players; the
// answer arrives as a notification, takeAnswer keeps it in m_lastReply, and refresh copies the
// players that pass the filter into m_shown, from which the grid makes its cells in batches. A
// filter change refills from the kept reply without a new request. Cells are made by index into
// m_shown, so clear empties the list and the grid together. With m_task set, the next batch that
// adds cells gets the guide arrow.
AddFriendsWin::AddFriendsWin() : m_shown(engine::Array::create()) {}

AddFriendsWin::~AddFriendsWin() {
    // The notification centre does not keep its observers alive, so an entry left behind would
    // call into a destroyed window.
    unscheduleAllSelectors();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

AddFriendsWin* AddFriendsWin::create() { return engine::createAutoreleased<AddFriendsWin>(); }

bool AddFriendsWin::init() {
    if (!engine::Layer::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    // Both answers are listened for whichever tab is open; takeAnswer picks out the one that fits.
    center->addObserver(this, callfuncO_selector(AddFriendsWin::loadFriendsOk),
                        SocialNotifications::kRecommendFriendMessage, nullptr);
    center->addObserver(this, callfuncO_selector(AddFriendsWin::loadNearFriendsOk),
                        SocialNotifications::kSearchFriendNeighboring, nullptr);
    return true;
}

void AddFriendsWin::onEnter() {
    engine::Layer::onEnter();
    // Does nothing if the recommended tab is already chosen, so entering again then keeps the
    // list.
    selectMenuEvent(kRecommended, m_sources.recommend.get());
    schedule(schedule_selector(AddFriendsWin::loadFriends), FriendGrid::kBatchInterval);
}

void AddFriendsWin::onExit() {
    if (m_list) CellFriendListItemWin::removeGuideArrow(m_list->getContainer());
    engine::Layer::onExit();
}

void AddFriendsWin::on_btn_Recommend(engine::Ref* sender, engine::ControlEvent) {
    // A sender that is no control button gives null: the tab still changes, and only switching its
    // button off is skipped.
    selectMenuEvent(kRecommended, dynamic_cast<engine::ControlButton*>(sender));
}

void AddFriendsWin::on_btn_SearchNear(engine::Ref* sender, engine::ControlEvent) {
    selectMenuEvent(kNearby, dynamic_cast<engine::ControlButton*>(sender));
}

void AddFriendsWin::on_btn_ImportFromPhone(engine::Ref* sender, engine::ControlEvent) {
    selectMenuEvent(kPhone, dynamic_cast<engine::ControlButton*>(sender));
}

void AddFriendsWin::on_btn_All(engine::Ref* sender, engine::ControlEvent) {
    selectTypeEvent(dynamic_cast<engine::ControlButton*>(sender), kAll);
}

void AddFriendsWin::on_btn_Man(engine::Ref* sender, engine::ControlEvent) {
    selectTypeEvent(dynamic_cast<engine::ControlButton*>(sender), kMen);
}

void AddFriendsWin::on_btn_Woman(engine::Ref* sender, engine::ControlEvent) {
    selectTypeEvent(dynamic_cast<engine::ControlButton*>(sender), kWomen);
}

void AddFriendsWin::on_btn_AddSureFriend(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::openSubUI(HintAddFriendWin::kLayoutFile, HintAddFriendWin::kClassName,
                             HintAddFriendWinLoader::loader(), this);
}

void AddFriendsWin::markFilter(engine::Node* button) {
    if (!button || !m_filterMark || !button->getParent() || !m_filterMark->getParent()) return;
    // The button and the mark may have different parents, so the position goes through world
    // space. Unscaled, a button at y 80 in a parent at world y 100 stands at 180, which is 30 for
    // a mark whose parent is at 150. Only y is taken over.
    const engine::Point world = button->getParent()->convertToWorldSpace(button->getPosition());
    m_filterMark->setPositionY(m_filterMark->getParent()->convertToNodeSpace(world).y);
}

void AddFriendsWin::selectMenuEvent(int tab, engine::ControlButton* button) {
    if (tab == m_menuType) return;
    // The phone tab's button, once pressed, stays off for the window's life.
    if (m_menuType == kRecommended && m_sources.recommend) m_sources.recommend->setEnabled(true);
    if (m_menuType == kNearby && m_nearby) m_nearby->setEnabled(true);
    // The checks above ask which tab is being left, so the new one may be stored only after them.
    m_menuType = tab;
    if (button) button->setEnabled(false);
    clear();
    // Set directly, since selectTypeEvent could refill the list from m_lastReply, which still
    // holds the former tab's players.
    m_selectType = kAll;
    markFilter(m_all.get());
    // Comes last because the answer can arrive within this call, and takeAnswer and refresh then
    // need the new tab and filter in place.
    preloading();
}

void AddFriendsWin::selectTypeEvent(engine::ControlButton* button, int filter) {
    if (filter == m_selectType) return;
    m_selectType = filter;
    markFilter(button);
    // refresh appends to m_shown, so without this the players of the former filter would stay in
    // the list.
    clear();
    refresh();
}

void AddFriendsWin::clear() {
    m_grid.clear();
    // The index belongs to the players being dropped and would mark a stranger's cell in the next
    // list.
    m_taskCell = -1;
    m_shown->removeAllObjects();
    if (m_list) m_list->getContainer()->removeAllChildrenWithCleanup(true);
}

void AddFriendsWin::preloading() {
    // Dropped first: during the guide the recommendation arrives before the call returns.
    m_lastReply = nullptr;
    // Other tabs send no request; with m_lastReply null, refresh returns at once and their list
    // stays empty.
    if (m_menuType == kRecommended) PlayerLogic::create()->loadRecommendFriend();
    else if (m_menuType == kNearby) PlayerLogic::create()->loadLocationFriend();
}

void AddFriendsWin::takeAnswer(int tab, engine::Ref* players) {
    auto* list = dynamic_cast<engine::Array*>(players);
    // Drops a late answer: if the player goes to the nearby tab and back before its reply comes,
    // that reply no longer matches m_menuType.
    if (tab != m_menuType || !list) return;
    m_lastReply = list;
    clear();
    refresh();
}

void AddFriendsWin::loadFriendsOk(engine::Ref* players) { takeAnswer(kRecommended, players); }

void AddFriendsWin::loadNearFriendsOk(engine::Ref* players) { takeAnswer(kNearby, players); }

void AddFriendsWin::refresh() {
    if (!m_lastReply) return;
    for (engine::Ref* object : *m_lastReply) {
        auto* player = dynamic_cast<Neighbor*>(object);
        if (!player) continue;
        // Gender 1 passes the men's filter and 0 the women's; a player with another value appears
        // only under kAll.
        if (m_selectType == kAll || (m_selectType == kMen && player->gender == 1) ||
            (m_selectType == kWomen && player->gender == 0))
            m_shown->addObject(player);
    }
    if (!m_list) return;
    m_grid.size(m_list.get(), static_cast<int>(m_shown->count()));
    m_grid.start(m_list.get(), [this](int i) { return makeCell(i); });
    // Makes the first batch now instead of waiting for the timer, which adds the later ones.
    loadFriends();
}

void AddFriendsWin::loadFriends(float) {
    if (!m_list) return;
    const int start = m_grid.cellCount();
    m_grid.grow(static_cast<int>(m_shown->count()));
    // An unchanged count means that no cell was added, so the task stays pending for a later
    // batch.
    if (!m_task || m_grid.cellCount() == start) return;
    // The task's first player: the arrow over its cell, and its tip carries the arrow on.
    m_task = false;
    // Kept even if the lookup below finds no cell, so that makeCell can still give the task to
    // this index.
    m_taskCell = start;
    m_list->setContentOffset(engine::Point(0, -15), false);
    auto* cell = dynamic_cast<CellFriendListItemWin*>(m_grid.cellAt(start));
    if (!cell) return;
    engine::Node* content = m_list->getContainer();
    GlobalWindows::addArrow(content);
    if (engine::Node* arrow = CellFriendListItemWin::guideArrowIn(content)) {
        const engine::Size size = cell->getContentSize();
        // The cell's position is its lower left corner, as makeCell anchors it at (0, 0). For a
        // cell of 200 by 100 the arrow lands 103 to the right of that corner and 75 above it.
        arrow->setPosition(engine::Point(cell->getPositionX() + size.width / 2 * 1.03f,
                                         cell->getPositionY() + size.height / 2 * 1.5f));
    }
    cell->setTask(true);
}

engine::Node* AddFriendsWin::makeCell(int i) {
    if (i < 0 || static_cast<unsigned>(i) >= m_shown->count()) return nullptr;
    auto* cell = CellFriendListItemWin::spareOrRead(m_grid.cells, m_list->getContainer());
    if (!cell) return nullptr;
    cell->setNeighbor(dynamic_cast<Neighbor*>(m_shown->objectAtIndex(static_cast<unsigned>(i))), false);
    // A layer ignores its anchor when placed unless told otherwise; with this off and the anchor
    // at (0, 0), cellPosition gives the lower left corner.
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(engine::Point(0, 0));
    cell->setPosition(m_grid.cellPosition(i));
    // The task's cell made again as it scrolls back in keeps its task.
    if (i == m_taskCell) cell->setTask(true);
    return cell;
}

engine::SEL_CCControlHandler AddFriendsWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    // Names and handlers are matched by position, so both lists must keep the same order and
    // length.
    return NamedHandlers::resolve<AddFriendsWin>(
        selectorName, {},
        {"on_btn_All", "on_btn_Man", "on_btn_Woman", "on_btn_Recommend", "on_btn_SearchNear", "on_btn_ImportFromPhone",
         "on_btn_AddSureFriend"},
        {&AddFriendsWin::on_btn_All, &AddFriendsWin::on_btn_Man, &AddFriendsWin::on_btn_Woman,
         &AddFriendsWin::on_btn_Recommend, &AddFriendsWin::on_btn_SearchNear, &AddFriendsWin::on_btn_ImportFromPhone,
         &AddFriendsWin::on_btn_AddSureFriend});
}

bool AddFriendsWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(m_sources.bind({"btn_Recommend", "btn_ImportFromPhone"})
                            .add("scr_FriendAddArea", m_list)
                            .add("img_MenuChoose", m_filterMark)
                            .add("btn_SearchNear", m_nearby)
                            .add("btn_AddSureFriend", m_byName)
                            .add("btn_All", m_all)
                            .add("btn_Man", m_man)
                            .add("btn_Woman", m_woman),
                        memberName, node);
}
