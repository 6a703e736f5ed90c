// One cell of the wardrobe: an outfit with its owned, VIP and chosen marks.
#include "shop/CellClothing.h"

#include "data/FashionConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shop/ClothingCellOwner.h"
#include "shop/ShopNotifications.h"

namespace {
// Shows one outfit of the wardrobe and passes a tap on it to the owning window. setInfo stores the
// window and row that on_control_click needs; until both are set, taps do nothing. The chosen mark
// on screen and the m_chosen flag are separate states, which setChoise changes together. The
// constant is the child tag under which a guiding arrow is looked up.
constexpr int kArrowTag = 1000;
}

CellClothing::CellClothing()
    : OutfitCell({"lab_ClothingName", "img_ClothingIcon", "img_ItemChoose", "img_Lock", "btn_ClothingCell"}) {}

CellClothing* CellClothing::create() { return engine::createAutoreleased<CellClothing>(); }

void CellClothing::setInfo(ClothingCellOwner* window, FashionConfig* row) {
    m_window = window;
    m_row = row;
    if (!row) return;
    showOutfit(*row);
    setChosenShown(false);
    setUnLock(!row->owned);
    // The outfit the player wears starts as the chosen one. The window is told before m_chosen is
    // set, so isChosen() still gives its former value during that call.
    if (row->code == GlobalPlayers::get()->ownPlayer.attire) {
        setChosenShown(true);
        if (window) window->wornCellFilled(this);
        m_chosen = true;
    }
    if (m_vip) m_vip->setVisible(row->vip >= 1);
}

void CellClothing::setChoise(bool chosen) {
    setChosenShown(chosen);
    m_chosen = chosen;
}

void CellClothing::setUnLock(bool locked) {
    if (m_lockLayer) m_lockLayer->setVisible(locked);
}

void CellClothing::on_control_click(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // A cell whose chosen mark is showing ignores further taps.
    if ((m_chosenMark && m_chosenMark->isVisible()) || !m_window || !m_row) return;
    // Looked up before the removal, since the notification reports whether this cell carried the
    // arrow: "1" if it did, "0" if not.
    const bool hadArrow = getChildByTag(kArrowTag) != nullptr;
    if (hadArrow) GlobalWindows::removeArrow(this);
    engine::NotificationCenter::getInstance()->postNotification(ShopNotifications::kAddRemoveArrow,
                                                                engine::String::create(hadArrow ? "1" : "0"));
    m_window->cellTapped(this);
}

engine::SEL_CCControlHandler CellClothing::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_ClothingCell", cccontrol_selector(CellClothing::on_control_click)}});
}

// Adds the two members this layout has beyond the five whose names the constructor hands to
// OutfitCell.
void CellClothing::addOwnMembers(MemberBindings& table) {
    table.add("lay_ClothingLock", m_lockLayer).add("img_VIP", m_vip);
}
