// A head cell of the party member and invitation strips.
#include "party/PartyMemberItemCell.h"

#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyNotifications.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"

// Builds, fills and lays out the heads of a strip. open() reads a cell from its layout,
// setMemberInfo() fills it and fixes its mode, and layoutStrip() then places a row of such cells
// in a scroll view. The mode decides what a tap does: a member-list head takes the mark from its
// siblings and announces its player id, while an invitation head flips m_chosen and tells nobody.
// Nodes bound from the layout are tested before use, so a layout without one of them still gives a
// working cell.
PartyMemberItemCell* PartyMemberItemCell::create() { return engine::createAutoreleased<PartyMemberItemCell>(); }

PartyMemberItemCell* PartyMemberItemCell::open() {
    return dynamic_cast<PartyMemberItemCell*>(
        GlobalWindows::openSubUI(kLayoutFile, kClassName, PartyMemberItemCellLoader::loader(), nullptr));
}

engine::SEL_MenuHandler PartyMemberItemCell::onResolveCCBCCMenuItemSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_MenuHandler>(selectorName, {});
}

engine::SEL_CCControlHandler PartyMemberItemCell::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_HeadBack", cccontrol_selector(PartyMemberItemCell::on_btn_HeadBack)}});
}

bool PartyMemberItemCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("img_ItemChoose", m_mark)
                            .add("img_FriendHeadPic", m_picture)
                            .add("btn_HeadBack", m_head)
                            .add("lab_FriendLV", m_level)
                            .add("lab_FriendName", m_name),
                        memberName, node);
}

// The mark is set afresh from m_chosen whenever the cell enters the stage, so an invitation choice
// survives leaving and returning, while a member-list mark is dropped. A setMarked() made before
// entering is overruled here too.
void PartyMemberItemCell::onEnter() {
    TemplateWin::onEnter();
    if (m_mark) m_mark->setVisible(m_chosen && m_mode == kInvitation);
}

void PartyMemberItemCell::setMemberInfo(engine::Dictionary* entry, EntryType mode) {
    // The mode is taken even without an entry; the id and the labels then keep their former
    // values.
    m_mode = mode;
    if (!entry) return;
    m_playerId = entry->valueForKey("id")->intValue();
    if (m_name) m_name->setString(entry->valueForKey("name")->getString());
    if (m_level) m_level->setString(entry->valueForKey("level")->getString());
    if (m_picture)
        GlobalDrawing::setHead(m_picture.get(), entry->valueForKey("icon")->getString(), m_picture->getScale());
    if (m_head && m_playerId == GlobalPlayers::get()->ownPlayer.id) m_head->setTouchEnabled(false);
}

bool PartyMemberItemCell::isMarked() const { return m_mark && m_mark->isVisible(); }

void PartyMemberItemCell::setMarked(bool marked) {
    if (m_mark) m_mark->setVisible(marked);
}

void PartyMemberItemCell::on_btn_HeadBack(engine::Ref*, engine::ControlEvent) {
    if (m_mode == kMemberList) {
        // Each cell under the same parent is cleared, this one included, so its own mark can only
        // be set afterwards. The cast skips children of other types.
        if (engine::Node* parent = getParent())
            for (engine::Node* sibling : parent->getChildren())
                if (auto* cell = dynamic_cast<PartyMemberItemCell*>(sibling)) cell->setMarked(false);
        setMarked(true);
        engine::NotificationCenter::getInstance()->postNotification(PartyNotifications::kPartySelectTarget,
                                                                    engine::String::createWithFormat("%d", m_playerId));
    } else if (m_mode == kInvitation) {
        // m_chosen holds the choice and the sprite merely mirrors it, so isChosen() answers
        // correctly even when the layout has no mark.
        m_chosen = !m_chosen;
        setMarked(m_chosen);
    }
}

void PartyMemberItemCell::layoutStrip(engine::ScrollView* list, const std::vector<PartyMemberItemCell*>& cells,
                                      int slots) {
    if (!list) return;
    list->getContainer()->removeAllChildrenWithCleanup(true);
    const engine::Size view = list->getViewSize();
    const float c = cells.empty() ? 0 : cells.front()->getContentSize().width;
    // What the slots leave over is split into slots + 1 gaps, one at each end included. A view 660
    // wide with 6 slots and cells of 96 leaves 660 - 576 = 84, so the gap is 12; the first centre
    // lies at 12 + 48 = 60, the next at 168.
    const float gap = (view.width - static_cast<float>(slots) * c) / static_cast<float>(slots + 1);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        PartyMemberItemCell* cell = cells[static_cast<std::size_t>(i)];
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
        cell->setPosition(engine::Point((c + gap) * static_cast<float>(i) + gap + c / 2, view.height / 2));
        list->getContainer()->addChild(cell, 0, cell->getTag());
    }
    // A part-filled strip keeps the view's own size. Otherwise the width follows the count: 8
    // cells of 96 with gaps of 12 need 9 x 12 + 8 x 96 = 876. When the count equals the slots, the
    // sum is the view's width again.
    if (count < slots) list->setContentSize(view);
    else
        list->setContentSize(
            engine::Size(static_cast<float>(count + 1) * gap + static_cast<float>(count) * c, view.height));
    list->setTouchEnabled(count >= slots);
}
