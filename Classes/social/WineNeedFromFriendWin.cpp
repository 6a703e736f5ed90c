// The ask-friends-for-a-drink-material window.
#include "social/WineNeedFromFriendWin.h"

#include <algorithm>

#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/CellNeedFromFriendWin.h"
#include "social/SocialNotifications.h"

namespace {
// Lets the player pick one friend from a scrolling grid and ask that friend for a material.
// onEnter starts listening for the choice, sizes the grid, lays out the first batch and schedules
// the rest, so a long list does not build all its cells in one frame. A cell's notification
// reaches setNeighbor, which enables the ask button; the request then combines m_chosen with the
// material from setItemObj. m_next is the index of the first friend not yet laid out and carries
// the progress from one batch to the next.
constexpr int kColumns = 4;
constexpr int kVisibleRows = 3;
constexpr int kBatch = 12;
constexpr int kAskMaterial = 1;  // the item type of a drink material in an ask letter
}  // namespace

// Stops the batch timer and the notifications, both of which would otherwise call into this
// window.
WineNeedFromFriendWin::~WineNeedFromFriendWin() {
    unscheduleAllSelectors();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

WineNeedFromFriendWin* WineNeedFromFriendWin::create() { return engine::createAutoreleased<WineNeedFromFriendWin>(); }

void WineNeedFromFriendWin::onEnter() {
    engine::Layer::onEnter();
    auto* center = engine::NotificationCenter::getInstance();
    // Removing first keeps a single registration when the window enters the scene again; two would
    // run setNeighbor twice for one tap.
    center->removeObserver(this, SocialNotifications::kCellFriendSelect);
    center->addObserver(this, callfuncO_selector(WineNeedFromFriendWin::setNeighbor),
                        SocialNotifications::kCellFriendSelect, nullptr);
    preLoadFriends();
    // The timer is not stopped after the last batch; its later calls find nothing left to lay out.
    schedule(schedule_selector(WineNeedFromFriendWin::loadFriends), kBatchInterval);
}

void WineNeedFromFriendWin::setItemObj(const ItemObj* item) {
    if (!item) return;
    // Only held, never changed: the drink that owns the record may go while the window is open.
    m_item = const_cast<ItemObj*>(item);
    GlobalDrawing::changeSpriteWithPlist(item->code + ".png", m_icon.get());
    // A code without a language record leaves the label's text as it was.
    if (m_name)
        if (const Lang* lang = ConfigLogic::create()->getLangByCode(item->code)) m_name->setString(lang->name);
    // A friend chosen earlier stays chosen when the material changes, so the button is disabled
    // only when there is none.
    if (m_ask && !m_chosen) m_ask->setEnabled(false);
}

void WineNeedFromFriendWin::setNeighbor(engine::Ref* neighbor) {
    // An object that is not a Neighbor clears the choice, and the button's handler then sends
    // nothing.
    m_chosen = dynamic_cast<Neighbor*>(neighbor);
    if (m_ask && m_chosen) m_ask->setEnabled(true);
}

void WineNeedFromFriendWin::on_btn_NeedFromFriend(engine::Ref*, engine::ControlEvent) {
    if (!m_chosen || !m_item) return;
    // The RefPtr keeps the wrapped code alive for the duration of the call.
    engine::RefPtr<engine::String> code(engine::String::create(m_item->code));
    PlayerLogic::create()->blagNeighborRequset(m_chosen->id, code.get(), kAskMaterial);
}

// Starts the grid over: the old cells go and m_next returns to 0. The cell size comes from
// dividing the visible area by the columns and rows, with fractions cut off, so a width of 430
// gives columns of 107.
void WineNeedFromFriendWin::preLoadFriends() {
    m_next = 0;
    m_friends = PlayerLogic::create()->getNeighborsNotSystem();
    // An empty array stands in for a missing list, so the counting below works without friends.
    if (!m_friends) m_friends = engine::Array::create();
    if (!m_list) return;
    m_list->getContainer()->removeAllChildrenWithCleanup(true);
    const engine::Size view = m_list->getViewSize();
    const int count = static_cast<int>(m_friends->count());
    m_columnWidth = static_cast<int>(view.width / kColumns);
    m_rowHeight = static_cast<int>(view.height / kVisibleRows);
    // Rounds up so that a part-filled row counts: 14 friends give (14 + 3) / 4 = 4 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // Never lower than the view, so a short list still starts at the top edge.
    m_contentHeight = std::max(rows * m_rowHeight, static_cast<int>(view.height));
    const auto height = static_cast<float>(m_contentHeight);
    m_list->setContentSize(engine::Size(view.width, height));
    // Positions grow upwards, so the top is reached with a negative offset: a view of 300 and
    // content of 400 give -100.
    m_list->setContentOffset(engine::Point(0, view.height - height), false);
    // Up to 12 friends fit without scrolling.
    m_list->setTouchEnabled(count > kColumns * kVisibleRows);
    loadFriends();
}

void WineNeedFromFriendWin::loadFriends(float) {
    if (!m_list || !m_friends) return;
    const int count = static_cast<int>(m_friends->count());
    // With 14 friends the first call ends at 12 and the second at 14; after that the clamp gives
    // 0. It also gives 0 if the list has become shorter than m_next.
    const int end = m_next + std::clamp(count - m_next, 0, kBatch);
    engine::Node* content = m_list->getContainer();
    for (int i = m_next; i < end; ++i) {
        auto* cell = dynamic_cast<CellNeedFromFriendWin*>(
            GlobalWindows::openSubUI(CellNeedFromFriendWin::kLayoutFile, CellNeedFromFriendWin::kClassName,
                                     CellNeedFromFriendWinLoader::loader(), content));
        // A cell that fails to load leaves its place empty; the others keep their positions, which
        // depend on the index alone.
        if (!cell) continue;
        cell->setNeighbor(dynamic_cast<Neighbor*>(m_friends->objectAtIndex(static_cast<unsigned>(i))));
        // Makes the position below mean the cell's lower left corner.
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0, 0));
        // Rows are counted down from the top. With 100-high rows and content of 400, friend 5 is
        // in column 1 of row 1, so y is 400 - 100 - 100 = 200.
        cell->setPosition(
            engine::Point(static_cast<float>((i % kColumns) * m_columnWidth),
                          static_cast<float>(m_contentHeight - (i / kColumns) * m_rowHeight - m_rowHeight)));
    }
    m_next = end;
}

engine::SEL_CCControlHandler WineNeedFromFriendWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_NeedFromFriend", cccontrol_selector(WineNeedFromFriendWin::on_btn_NeedFromFriend)}});
}

bool WineNeedFromFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("scr_FriendArea", m_list)
                            .add("lab_ItemName", m_name)
                            .add("img_ItemIcon", m_icon)
                            .add("btn_NeedFromFriend", m_ask),
                        memberName, node);
}
