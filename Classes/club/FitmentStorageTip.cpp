// The decoration storage window's tip beside a tapped cell: name, count, description, use and sell.
#include "club/FitmentStorageTip.h"

#include "club/Building.h"
#include "club/DecorationDesk.h"
#include "club/FitmentStorageItemCellWin.h"
#include "club/ItemObject.h"
#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

// Shows the name, count and description of one storage cell and passes the use and sell buttons on
// to that cell. initInfo has to run after the layout is read, because it fills the bound labels,
// and it keeps the cell as a plain pointer. Either button acts on the cell first and closes the
// tip afterwards; use then closes the storage frame too.
FitmentStorageTip* FitmentStorageTip::create() { return engine::createAutoreleased<FitmentStorageTip>(); }

void FitmentStorageTip::onEnter() { engine::Layer::onEnter(); }

void FitmentStorageTip::onExit() {
    if (m_cell)
        if (engine::Sprite* mark = m_cell->getChooseMark()) mark->setVisible(false);
    engine::Layer::onExit();
}

void FitmentStorageTip::closing() {
    // Undoes the raise made when the cell was tapped. After the last piece is sold the cell has no
    // parent any more, and there is no order left to restore.
    if (m_cell && getParent() == m_cell)
        if (engine::Node* parent = m_cell->getParent()) parent->reorderChild(m_cell, 0);
}

void FitmentStorageTip::initInfo(FitmentStorageItemCellWin* cell) {
    // Stored before the check below, so the mark can still be hidden on exit when the cell has no
    // building.
    m_cell = cell;
    Building* b = cell ? cell->getCurrentBuilding() : nullptr;
    if (!b) return;
    const Lang* lang = ConfigLogic::create()->getLangByCode(b->config.code);
    if (m_name) m_name->setString(lang ? lang->name : b->code);
    if (m_info) m_info->setString(lang ? lang->desc : std::string());
    // The text is copied from the cell as it stands, such as "x3", so both show the same count.
    if (m_count && cell->getCountLabel()) m_count->setString(cell->getCountLabel()->getString());
    // A piece with this code can be put to use from the tip, but its sell button is disabled.
    if (m_sell && b->code == ItemObject::kTreasureBowl) m_sell->setEnabled(false);
}

void FitmentStorageTip::onUseButtonClicked(engine::Ref*, engine::ControlEvent) {
    // A press that arrives once the tip is closed is ignored, so one tip can't use two pieces.
    if (isClosed() || !m_cell) return;
    engine::RefPtr<FitmentStorageTip> keep(this);  // closing the frame releases the window, its cells and this
    // The cell is used while the window still holds it; closing the frame comes last because that
    // releases them.
    m_cell->useLogic();
    close();
    if (DecorationDesk* window = GlobalRegistry::get()->decorationDesk)
        if (auto* frame = window->frameTagged(DecorationDesk::kStorageFrameTag)) frame->close();
}

void FitmentStorageTip::onSaleButtonClicked(engine::Ref*, engine::ControlEvent) {
    if (isClosed() || !m_cell) return;
    // The last piece of the code takes the cell, and this tip with it, off the window.
    engine::RefPtr<FitmentStorageTip> keep(this);
    // m_cell owns nothing, yet close() may still read it through closing(), so the cell is held
    // past its own removal from the window.
    engine::RefPtr<FitmentStorageItemCellWin> cell(m_cell);
    cell->saleLogic();
    close();
}

engine::SEL_CCControlHandler FitmentStorageTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_UseItem", cccontrol_selector(FitmentStorageTip::onUseButtonClicked)},
                       {"on_btn_BuyItem", cccontrol_selector(FitmentStorageTip::onSaleButtonClicked)}});
}

bool FitmentStorageTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_DecorateItemName", m_name)
                            .add("lab_ItemCount", m_count)
                            .add("lab_DecorateItemInfo", m_info)
                            .add("btn_SellItem", m_sell),
                        memberName, node);
}
