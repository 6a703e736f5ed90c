// The older friends window: the add cell and the friends' cells in a grid, with the sex filter.
#include "social/FriendsWin.h"

#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Boxes.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "social/AddFriendListItem.h"
#include "social/CellFriendListItemWin.h"
#include "social/Neighbor.h"
#include "social/SocialNotifications.h"

// Shows the add cell and the friends of the chosen filter as a grid that grows in batches.
// preloading copies the matching friends into m_shown and restarts m_grid, which gets its cells
// from makeCell; the timer then calls loadFriends to extend it. Grid index 0 is the add cell and
// index i is entry i - 1 of m_shown, so the list and the grid must change together. Deletions
// arrive as notifications and are kept in m_deleted, so that cells built later show them too.
FriendsWin::FriendsWin() : m_shown(engine::Array::create()) {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
}

FriendsWin::~FriendsWin() {
    unscheduleAllSelectors();
    // Removes the observer added in init, so a later delete notice cannot reach a destroyed
    // window.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

FriendsWin* FriendsWin::create() { return engine::createAutoreleased<FriendsWin>(); }

bool FriendsWin::init() {
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(FriendsWin::delFriendCallBack),
                                                           SocialNotifications::kFirendsDeleteOk, nullptr);
    return true;
}

void FriendsWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // m_selectType still holds kNone here, so this first call passes the same-filter check and
    // fills the grid. The timer only adds the batches after that.
    preloading(kAll);
    schedule(schedule_selector(FriendsWin::loadFriends), FriendGrid::kBatchInterval);
}

void FriendsWin::onExit() {
    RootWin::leaveHelpPage();
    if (m_list) CellFriendListItemWin::removeGuideArrow(m_list->getContainer());
    engine::Layer::onExit();
}

// Moves the mark to the pressed button's height and leaves its x alone. The position goes through
// world space because the two nodes may have different parents: with unscaled parents at y 100 and
// y 30, a button at y 50 is at world y 150 and the mark gets y 120.
void FriendsWin::markFilter(engine::Ref* button) {
    auto* pressed = dynamic_cast<engine::Node*>(button);
    if (!pressed || !m_filterMark || !pressed->getParent() || !m_filterMark->getParent()) return;
    const engine::Point world = pressed->getParent()->convertToWorldSpace(pressed->getPosition());
    m_filterMark->setPositionY(m_filterMark->getParent()->convertToNodeSpace(world).y);
}

void FriendsWin::on_btn_All(engine::Ref* sender, engine::ControlEvent) {
    markFilter(sender);
    preloading(kAll);
}

void FriendsWin::on_btn_Man(engine::Ref* sender, engine::ControlEvent) {
    markFilter(sender);
    preloading(kMen);
}

void FriendsWin::on_btn_Woman(engine::Ref* sender, engine::ControlEvent) {
    markFilter(sender);
    preloading(kWomen);
}

void FriendsWin::preloading(int type) {
    // Choosing the current filter again does nothing, so it does not pick up changes in the friend
    // table either.
    if (type == m_selectType) return;
    m_selectType = type;
    m_shown->removeAllObjects();
    for (engine::Ref* object : *PlayerLogic::create()->getNeighbors()) {
        auto* player = dynamic_cast<Neighbor*>(object);
        if (!player) continue;
        // A friend whose gender is neither 0 nor 1 appears under kAll alone.
        if (type == kAll || (type == kMen && player->gender == 1) || (type == kWomen && player->gender == 0))
            m_shown->addObject(player);
    }
    if (!m_list) return;
    // The old cells leave both the grid and the container before the new size is set, so none of
    // the previous filter stays on screen.
    m_grid.clear();
    m_list->getContainer()->removeAllChildrenWithCleanup(true);
    // The extra one is the add cell: 13 friends make 14 cells, and an empty filter still makes
    // one.
    m_grid.size(m_list.get(), static_cast<int>(m_shown->count()) + 1);
    m_grid.start(m_list.get(), [this](int i) { return makeCell(i); });
    loadFriends();
}

void FriendsWin::loadFriends(float) {
    if (m_list) m_grid.grow(static_cast<int>(m_shown->count()) + 1);
}

engine::Node* FriendsWin::makeCell(int i) {
    // An index equal to the count is valid because of the add cell: with 5 friends, i runs from 0
    // to 5 and 5 reads entry 4.
    if (i < 0 || static_cast<unsigned>(i) > m_shown->count()) return nullptr;
    engine::Node* content = m_list->getContainer();
    engine::Node* cell = nullptr;
    if (i == 0) {
        cell = GlobalWindows::openSubUI(AddFriendListItem::kLayoutFile, AddFriendListItem::kClassName,
                                        AddFriendListItemLoader::loader(), content);
    } else if (auto* friendCell = CellFriendListItemWin::spareOrRead(m_grid.cells, content)) {
        auto* player = dynamic_cast<Neighbor*>(m_shown->objectAtIndex(static_cast<unsigned>(i - 1)));
        friendCell->setNeighbor(player, true);
        // A cell made again after its friend was deleted still says so.
        if (player && m_deleted.count(player->id)) friendCell->deleted();
        cell = friendCell;
    }
    if (!cell) return nullptr;
    cell->ignoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner, the grid position is where that corner goes,
    // whatever anchor the layout gave the cell.
    cell->setAnchorPoint(engine::Point(0, 0));
    cell->setPosition(m_grid.cellPosition(i));
    return cell;
}

AddFriendListItem* FriendsWin::addCell() const {
    if (!m_list) return nullptr;
    // Found by its kind: a friend whose id is 1001 carries the add cell's tag too.
    for (engine::Node* child : m_list->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<AddFriendListItem*>(child)) return cell;
    return nullptr;
}

// Looks the cell up by its tag, which is compared with the friend's id. Null means that no cell is
// built for that friend at present, not that the friend is unknown.
CellFriendListItemWin* FriendsWin::friendCell(int id) const {
    if (!m_list) return nullptr;
    for (engine::Node* child : m_list->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<CellFriendListItemWin*>(child); cell && cell->getTag() == id) return cell;
    return nullptr;
}

void FriendsWin::delFriendCallBack(engine::Ref* idText) {
    auto* text = dynamic_cast<engine::String*>(idText);
    if (!text) return;
    // The id is recorded before the cell is looked up, so a friend whose cell is not built now is
    // marked when makeCell builds it. The friend stays in m_shown, which keeps the other cells'
    // indexes right.
    m_deleted.insert(text->intValue());
    if (CellFriendListItemWin* cell = friendCell(text->intValue())) cell->deleted();
}

// Needs the list bound and the add cell built, so it belongs after onNodeLoaded. Without them it
// returns with no arrow, and the request is not remembered.
void FriendsWin::setTask(bool task) {
    m_task = task;
    if (!m_task) return;
    m_task = false;
    AddFriendListItem* add = addCell();
    if (!add || !m_list) return;
    add->isFromTask(true);
    engine::Node* content = m_list->getContainer();
    GlobalWindows::addArrow(content);
    if (engine::Node* arrow = CellFriendListItemWin::guideArrowIn(content)) {
        // Places the arrow just right of the add cell's centre and three quarters of the way up: a
        // cell of 200 by 100 at (0, 300) gives (103, 375).
        const engine::Size size = add->getContentSize();
        arrow->setPosition(
            engine::Point(add->getPositionX() + size.width / 2 * 1.03f, add->getPositionY() + size.height / 2 * 1.5f));
    }
}

engine::SEL_CCControlHandler FriendsWin::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_All", cccontrol_selector(FriendsWin::on_btn_All)},
                       {"on_btn_Man", cccontrol_selector(FriendsWin::on_btn_Man)},
                       {"on_btn_Woman", cccontrol_selector(FriendsWin::on_btn_Woman)}});
}

bool FriendsWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_ItemArea", m_list).add("img_MenuChoose", m_filterMark), memberName,
                        node);
}
