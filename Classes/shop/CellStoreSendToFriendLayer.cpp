// One friend cell of the store's and the depot's gift windows.
#include "shop/CellStoreSendToFriendLayer.h"

#include <algorithm>
#include <cstdio>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

namespace {
// Shows one friend in a gift window and keeps track of the friend cell tapped last. fillFriends
// builds the whole grid in a scroll view, four cells to a row, and attaches each Neighbor to its
// cell as the user object. A tap moves the chosen mark, updates the shared pointer and then posts
// a notification without data, so a listener finds the choice through
// curCellStoreSendToFriendLayer.
CellStoreSendToFriendLayer* s_lastCellStoreSendToFriendLayer = nullptr;
}

// The pointer holds no reference, so it is cleared when any friend cell is destroyed, even one
// that was not chosen. It can then not outlive the cell it points to.
CellStoreSendToFriendLayer::~CellStoreSendToFriendLayer() { s_lastCellStoreSendToFriendLayer = nullptr; }

CellStoreSendToFriendLayer* CellStoreSendToFriendLayer::create() {
    return engine::createAutoreleased<CellStoreSendToFriendLayer>();
}

CellStoreSendToFriendLayer* CellStoreSendToFriendLayer::curCellStoreSendToFriendLayer() {
    return s_lastCellStoreSendToFriendLayer;
}

void CellStoreSendToFriendLayer::UpdateInfo(int level, const std::string& head, const std::string& nickName) {
    if (m_choose) m_choose->setVisible(false);
    char text[32];
    std::snprintf(text, sizeof text, "LV:%d", level);
    if (m_level) m_level->setString(text);
    if (m_name) m_name->setString(nickName);
    // An empty head name leaves the present picture in place.
    if (m_head && !head.empty()) GlobalDrawing::setHead(m_head.get(), head, -1);
}

void CellStoreSendToFriendLayer::on_btn_FriendCell(engine::Ref*, engine::ControlEvent event) {
    // A cell without a chosen mark cannot be selected: its tap neither changes the pointer nor
    // posts the notification.
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event)) || !m_choose) return;
    CellStoreSendToFriendLayer* last = s_lastCellStoreSendToFriendLayer;
    if (last && last != this && last->m_choose) last->m_choose->setVisible(false);
    m_choose->setVisible(true);
    // Set before the notification goes out, because its listeners read the new choice from this
    // pointer.
    s_lastCellStoreSendToFriendLayer = this;
    engine::NotificationCenter::getInstance()->postNotification(kSelectNotification, nullptr);
}

engine::SEL_CCControlHandler CellStoreSendToFriendLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_FriendCell", cccontrol_selector(CellStoreSendToFriendLayer::on_btn_FriendCell)}});
}

bool CellStoreSendToFriendLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                           engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_FriendInfo", m_level)
                            .add("lab_FriendName", m_name)
                            .add("img_FriendHeadPic", m_head)
                            .add("img_ItemChoose", m_choose),
                        memberName, node);
}

void CellStoreSendToFriendLayer::fillFriends(engine::ScrollView* list, int fixedCount) {
    // Holds the array until the loop below has finished with it.
    engine::RefPtr<engine::Array> friends(PlayerLogic::create()->getNeighborsNotSystem());
    const int count = friends ? static_cast<int>(friends->count()) : 0;
    if (!list) return;
    // A list of at most fixedCount friends does not scroll. This comes before the empty test, so
    // it holds for a list without friends too.
    if (count <= fixedCount) list->setTouchEnabled(false);
    if (count == 0) return;
    engine::Node* container = list->getContainer();
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    const engine::Size view = list->getViewSize();
    // Rounds up to whole rows: 9 friends give (9 + 3) / 4 = 3 rows. The view shows four columns
    // and three rows at once.
    const int rows = (count + 3) / 4;
    const float cellWidth = view.width / 4;
    const float rowHeight = view.height / 3;
    // Never lower than the view, so that a few friends start at the top instead of the bottom.
    const float contentHeight = std::max(static_cast<float>(rows) * rowHeight, view.height);
    list->setContentSize(engine::Size(view.width, contentHeight));
    // Shows the first row at the start: a content 500 high in a view of 300 gets y = -200. The x
    // of -10 moves the content slightly to the left.
    list->setContentOffset(engine::Point(-10, -(contentHeight - view.height)), false);
    for (int k = 0; k < count; ++k) {
        auto* neighbor = dynamic_cast<Neighbor*>(friends->objectAtIndex(static_cast<unsigned int>(k)));
        // A skipped entry still uses up its index, so its place in the grid stays empty.
        if (!neighbor) continue;
        auto* cell = dynamic_cast<CellStoreSendToFriendLayer*>(
            GlobalWindows::openSubUI(CellStoreSendToFriendLayer::kLayoutFile, CellStoreSendToFriendLayer::kClassName,
                                     CellStoreSendToFriendLayerLoader::loader(), container));
        if (!cell) continue;
        const int r = k / 4, c = k % 4;
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0, 0));
        // Positions count from the bottom, hence the subtraction. With a view of 400 by 300 and 9
        // friends, k = 5 is row 1, column 1 and lands at (108, 100).
        cell->setPosition(engine::Point(static_cast<float>(c) * cellWidth + 8,
                                        contentHeight - static_cast<float>(r + 1) * rowHeight));
        cell->UpdateInfo(neighbor->level, neighbor->icon, neighbor->nickName);
        // Held by the cell: the friend list may change while the window is open.
        cell->setUserObject(neighbor);
    }
}
