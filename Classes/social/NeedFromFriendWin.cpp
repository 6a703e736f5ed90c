// The ask-friends window of an outfit: the outfit above a grid of friends, one of whom is asked for it.
#include "social/NeedFromFriendWin.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/FashionConfig.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "social/CellNeedFromFriend.h"
#include "social/Neighbor.h"

// Shows one outfit and lets the player ask one friend for it. InitMenu supplies the outfit and
// InitItemCell fills the scroll area with friend cells; both use members that the layout binding
// assigns, so they belong after loading. A pressed cell reports through friendCellChosen, which
// keeps a single selection, and the send button combines that cell's friend with the stored
// outfit. Sending does nothing but show a message until both are present.
NeedFromFriendWin* NeedFromFriendWin::create() { return engine::createAutoreleased<NeedFromFriendWin>(); }

void NeedFromFriendWin::InitMenu(FashionConfig* item, int kind) {
    if (!item) return;
    m_item = item;
    m_kind = kind;
    GlobalDrawing::changeSpriteWithPlist(item->code + ".png", m_view.get());
    if (!m_charm) return;
    if (kind == 1) {
        char text[64];
        std::snprintf(text, sizeof text, "魅力值 ：%d", item->charm);
        m_charm->setString(text);
    } else {
        const Lang* lang = ConfigLogic::create()->getLangByCode(item->code);
        // Without a language entry for the code, the raw code is shown so that the label is not
        // left blank.
        m_charm->setString(lang ? lang->name : item->code);
    }
}

void NeedFromFriendWin::InitItemCell() {
    engine::RefPtr<engine::Array> friends(PlayerLogic::create()->getNeighborsNotSystem());
    const int count = friends ? static_cast<int>(friends->count()) : 0;
    // With no friends the method leaves before touching the grid, so existing cells and the
    // selection stay as they are.
    if (count == 0 || !m_friends || !m_friends->getContainer()) return;
    engine::Node* container = m_friends->getContainer();
    container->removeAllChildrenWithCleanup(true);
    // m_selected is a plain pointer to a cell that the grid holds. It must be dropped along with
    // the cells, or clearOldCellSell would later call into a destroyed one.
    m_selected = nullptr;
    const engine::Size view = m_friends->getViewSize();
    // Rounds up so that a partly filled row gets its own space: 13 friends need (13 + 3) / 4 = 4
    // rows.
    const int rows = (count + 3) / 4;
    const float cellWidth = view.width / 4;
    const float rowHeight = view.height / 3;
    // Never less than the view, so that a short list still starts at the top. With a view 300
    // high, 13 friends give 4 rows of 100 and a content height of 400.
    const float contentHeight = std::max(static_cast<float>(rows) * rowHeight, view.height);
    m_friends->setContentSize(engine::Size(view.width, contentHeight));
    // The origin is at the bottom, so the top row shows only when the content is shifted down by
    // its excess height: 300 - 400 = -100 in that example.
    m_friends->setContentOffset(engine::Point(-10, view.height - contentHeight), false);
    int placed = 0;
    for (int k = 0; k < count; ++k) {
        auto* neighbor = dynamic_cast<Neighbor*>(friends->objectAtIndex(static_cast<unsigned int>(k)));
        // Positions come from k, not from placed, so a skipped entry leaves its slot empty and the
        // others keep theirs.
        if (!neighbor) continue;
        auto* cell = dynamic_cast<CellNeedFromFriend*>(
            GlobalWindows::openSubUI(kCellLayoutFile, kCellClassName, CellNeedFromFriendLoader::loader(), container));
        if (!cell) continue;
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0, 0));
        // Friend k = 5 goes in column 1 of the second row: with a content height of 400 and rows
        // of 100, y is 400 - 2 * 100 = 200.
        cell->setPosition(engine::Point(static_cast<float>(k % 4) * cellWidth + 8,
                                        contentHeight - static_cast<float>(k / 4 + 1) * rowHeight));
        cell->UpdateInfo(neighbor);
        ++placed;
    }
    // Twelve cells are three rows of four, exactly what the view holds, so there is nothing to
    // scroll.
    if (placed <= kFixedCount) m_friends->setTouchEnabled(false);
}

void NeedFromFriendWin::setSelCell(CellNeedFromFriend* cell) { m_selected = cell; }

void NeedFromFriendWin::friendCellChosen(CellNeedFromFriend* cell) {
    // Choosing the selected cell again must not clear its own mark, so only a different cell is
    // un-chosen.
    if (m_selected != cell) clearOldCellSell();
    setSelCell(cell);
}

void NeedFromFriendWin::clearOldCellSell() {
    if (m_selected) m_selected->setChoose(false);
}

void NeedFromFriendWin::on_btn_SendToFriend(engine::Ref*, engine::ControlEvent) {
    Neighbor* neighbor = m_selected ? m_selected->getNeighbor() : nullptr;
    if (!neighbor || !m_item) {
        GlobalWindows::showMsgBox("老板!请至少选择一个好友");
        return;
    }
    engine::RefPtr<engine::String> code(engine::String::create(m_item->code));
    PlayerLogic::create()->blagNeighborRequset(neighbor->id, code.get(), 0);
}

engine::SEL_CCControlHandler NeedFromFriendWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    // The layout's name for the button differs from the method's; the string has to match the
    // layout, or the press finds no handler.
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_NeedFromFriend", cccontrol_selector(NeedFromFriendWin::on_btn_SendToFriend)}});
}

bool NeedFromFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ClothingView", m_view)
                            .add("lab_ClothingCharm", m_charm)
                            .add("scr_FriendArea", m_friends),
                        memberName, node);
}
