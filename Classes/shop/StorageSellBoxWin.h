// The depot's sell box: how many of an owned item to sell (1 to the owned count) and the money they bring.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"
#include "shop/HeldCountButtons.h"
#include "shop/SellBoxCount.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class ItemObj;

// Read from "tips_DepotItemSell.ccbi" (class "DepotItemSellLayer") over the club, opened by the depot's
// tips. A held count button steps once a frame after 0.6 s; the two hold timers are shared by every box.
// Touches as the tips': one that begins outside closes the box, without selling, when it ends.
// Main thread only.
class StorageSellBoxWin : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_DepotItemSell.ccbi";
    static constexpr const char* kClassName = "DepotItemSellLayer";
    static constexpr float kHoldDelay = HeldCountButtons::kHoldDelay;

    // Seconds the plus and the minus button have been held.
    static float s_addHeld;
    static float s_reduceHeld;

    static StorageSellBoxWin* create();
    // Opens the box of the item on the parent, placed beside the cell; null when it cannot be read.
    static StorageSellBoxWin* openFor(ItemObj* item, engine::Node* cell, engine::Node* parent);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setInfo(const ItemObj* item);
    void setCount(int n);
    void onAddBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMinusBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_BuyItem": the box goes, then the chosen count is sold.
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getMaximum() const { return m_sale.maximum; }
    engine::LabelTTF* getNameLabel() const { return m_sale.name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_sale.count.get(); }
    engine::LabelTTF* getMoneyLabel() const { return m_sale.total.get(); }
    engine::ControlButton* getAddButton() const { return m_held.add.get(); }
    engine::ControlButton* getReduceButton() const { return m_held.reduce.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    SellBoxCount m_sale;  // "lab_StoreItemName", "lab_BuyNumber" and "lab_MoneyCount"
    HeldCountButtons m_held;
};

class StorageSellBoxWinLoader
    : public engine::ClassLoader<StorageSellBoxWinLoader, StorageSellBoxWin, engine::LayerLoader> {};
