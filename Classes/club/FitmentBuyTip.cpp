// The decoration shop's buy tip beside a tapped cell: name, description, price and the buy button.
#include "club/FitmentBuyTip.h"

#include "club/Building.h"
#include "club/DecorationDesk.h"
#include "club/Door.h"
#include "club/FitmentBuyItemCellWin.h"
#include "club/GameMap.h"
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

// Shows the row of the tapped cell and turns a tap on the buy button into an unsaved purchase.
// Walls, floors and doors replace the covering on the map at once, while other types become a new
// item object. The price is then booked with the decoration desk, and the tip and the shop's frame
// close in that order. initInfo must have supplied the cell, since a tip without one buys nothing.
FitmentBuyTip* FitmentBuyTip::create() { return engine::createAutoreleased<FitmentBuyTip>(); }

// Undoes what the tap did to the cell: the choose mark and the raised z order.
void FitmentBuyTip::closing() {
    if (m_cell) {
        if (engine::Sprite* mark = m_cell->getChooseMark()) mark->setVisible(false);
        if (engine::Node* parent = m_cell->getParent()) parent->reorderChild(m_cell, 0);
    }
}

void FitmentBuyTip::initInfo(FitmentBuyItemCellWin* cell, bool canBuy) {
    m_cell = cell;
    // Set before the null check, so the button's state follows canBuy even without a cell.
    if (m_buy) m_buy->setEnabled(canBuy);
    if (!cell) return;
    m_row = cell->getRow();
    const Lang* lang = ConfigLogic::create()->getLangByCode(m_row.code);
    if (m_name) m_name->setString(lang ? lang->name : m_row.code);
    if (m_info) m_info->setString(lang ? lang->desc : std::string());
    m_priceValue = cell->getPrice();
    m_luxury = cell->getLuxury();
    m_buyType = cell->getBuyType();
    GlobalDrawing::changeSpriteWithPlist(FitmentBuyItemCellWin::moneyPicture(m_buyType), m_money.get());
    if (m_price) m_price->setString(FitmentBuyItemCellWin::priceText(m_priceValue));
}

void FitmentBuyTip::onBuyBtnClicked(engine::Ref*, engine::ControlEvent) {
    // A closed tip must not buy a second time. isCreate tells the player the reason for a refusal
    // itself, so nothing is reported here.
    if (isClosed() || !m_cell || !m_cell->isCreate()) return;
    GlobalRegistry* hub = GlobalRegistry::get();
    DecorationDesk* window = hub->decorationDesk;
    const std::string& type = m_row.type;
    if (type == BuildConfig::TYPE_WALL || type == BuildConfig::TYPE_FLOOR || type == BuildConfig::TYPE_DOOR) {
        // Held here through the replace call; the covering carries just the row's code and config,
        // and true marks it as bought rather than taken from storage.
        engine::RefPtr<Building> bought = engine::adopt(new Building());
        bought->code = m_row.code;
        bought->config = m_row;
        if (type == BuildConfig::TYPE_WALL) {
            if (hub->gameMap) hub->gameMap->replaceWall(bought.get(), true);
        } else if (type == BuildConfig::TYPE_FLOOR) {
            if (hub->gameMap) hub->gameMap->replaceFloor(bought.get(), true);
        } else if (hub->door) {
            hub->door->replace(bought.get(), true);
        }
    } else {
        ItemObject* item = ItemObject::create();
        item->initialize(m_row, false);
        // This branch books the luxury of items; the covering branch above books none.
        if (window) window->setTempCostlyDegree(m_luxury);
    }
    if (window) {
        // Costs are passed as negative amounts: an item for 300 coins gives setTempMoney -300.
        if (m_buyType == 0) window->setTempMoney(-m_priceValue);
        else if (m_buyType == 1) window->setTempGold(-m_priceValue);
    }
    // Closing the shop's frame releases the shop with its cells and this tip.
    engine::RefPtr<FitmentBuyTip> keep(this);
    // The tip goes first, while its cell still exists for closing to reset.
    close();
    if (window)
        if (auto* frame = window->frameTagged(DecorationDesk::kBuyFrameTag)) frame->close();
}

engine::SEL_CCControlHandler FitmentBuyTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_BuyItem", cccontrol_selector(FitmentBuyTip::onBuyBtnClicked)}});
}

bool FitmentBuyTip::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Members of other targets are refused, so only this tip's own names are bound.
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_DecorateItemName", m_name)
                            .add("lab_CashCount", m_price)
                            .add("lab_DecorateItemInfo", m_info)
                            .add("img_CashIcon", m_money)
                            .add("btn_BuyItem", m_buy),
                        memberName, node);
}
