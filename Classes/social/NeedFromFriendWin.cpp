// The ask-friends-for-an-outfit window.
#include "social/NeedFromFriendWin.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

namespace {
constexpr int kColumns = 4;
constexpr int kVisibleRows = 3;
constexpr int kOutfitKind = 1;
constexpr int kAskOutfit = 0;  // the item type of an outfit in an ask letter
}  // namespace

NeedFromFriendWin* NeedFromFriendWin::create() { return engine::createAutoreleased<NeedFromFriendWin>(); }

void NeedFromFriendWin::InitMenu(FashionConfig* item, int kind) {
    if (!item) return;
    m_item = item;
    m_kind = kind;
    Global::changeSpriteWithPlist(item->code + ".png", m_view.get());
    if (!m_charm) return;
    if (kind == kOutfitKind) {
        char text[48];
        std::snprintf(text, sizeof text, kCharmFormat, item->charm);
        m_charm->setString(text);
    } else if (const Lang* lang = ConfigLogic::create()->getLangByCode(item->code)) {
        m_charm->setString(lang->name);
    }
}

void NeedFromFriendWin::InitItemCell() {
    engine::RefPtr<engine::Array> friends(PlayerLogic::create()->getNeighborsNotSystem());
    const int count = friends ? static_cast<int>(friends->count()) : 0;
    if (count == 0 || !m_list) return;
    engine::Node* content = m_list->getContainer();
    content->removeAllChildrenWithCleanup(true);
    m_selected = nullptr;
    const engine::Size view = m_list->getViewSize();
    const int rows = (count + kColumns - 1) / kColumns;
    const float columnWidth = view.width / kColumns;
    const float rowHeight = view.height / kVisibleRows;
    const float height = std::max(static_cast<float>(rows) * rowHeight, view.height);
    m_list->setContentSize(engine::Size(view.width, height));
    m_list->setContentOffset(engine::Point(-10, view.height - height), false);
    int placed = 0;
    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < kColumns && kColumns * j + k < count; ++k) {
            auto* cell = dynamic_cast<CellNeedFromFriend*>(Global::openSubUI(
                CellNeedFromFriend::kLayoutFile, CellNeedFromFriend::kClassName, CellNeedFromFriendLoader::loader(), content));
            if (!cell) continue;
            cell->ignoreAnchorPointForPosition(false);
            cell->setAnchorPoint(engine::Point(0, 0));
            cell->setPosition(engine::Point(static_cast<float>(k) * columnWidth + 8,
                                            height - static_cast<float>(j + 1) * rowHeight));
            cell->UpdateInfo(dynamic_cast<Neighbor*>(friends->objectAtIndex(static_cast<unsigned>(kColumns * j + k))));
            ++placed;
        }
    m_list->setTouchEnabled(placed > kColumns * kVisibleRows);
}

void NeedFromFriendWin::setSelCell(CellNeedFromFriend* cell) { m_selected = cell; }

void NeedFromFriendWin::clearOldCellSell() {
    if (m_selected) m_selected->setChoose(false);
}

void NeedFromFriendWin::choose(CellNeedFromFriend* cell) {
    if (cell == m_selected.get()) return;
    clearOldCellSell();
    setSelCell(cell);
}

void NeedFromFriendWin::on_btn_SendToFriend(engine::Ref*, engine::ControlEvent) {
    Neighbor* chosen = m_selected ? m_selected->getNeighbor() : nullptr;
    if (!chosen) return Global::showMsgBox(kNoFriendText);
    if (!m_item) return;
    engine::RefPtr<engine::String> code(engine::String::create(m_item->code));
    PlayerLogic::create()->blagNeighborRequset(chosen->id, code.get(), kAskOutfit);
}

engine::SEL_CCControlHandler NeedFromFriendWin::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_NeedFromFriend", cccontrol_selector(NeedFromFriendWin::on_btn_SendToFriend)}});
}

bool NeedFromFriendWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ClothingView", m_view)
                            .add("lab_ClothingCharm", m_charm)
                            .add("scr_FriendArea", m_list),
                        memberName, node);
}
