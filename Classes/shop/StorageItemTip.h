// The depot's tip of a function item: name, description and count; use or sell it. Opened from a depot cell.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class DepotCellMark;
class ItemObj;

// Read from "tips_DepotItemFunction.ccbi" (class "DepotItemFunctionLayer") over the club. It holds its item
// and cell, so a grid rebuilt meanwhile leaves it nothing freed. A targeted handler at priority 1 swallows
// every touch; one that begins outside closes the tip when it ends (closing at the start would hand the
// rest of that touch to the grid beneath). Main thread only.
class StorageItemTip : public TipWin {
public:
    static StorageItemTip* create();

    // The cell is held while the tip lives; its chosen mark goes when the tip closes.
    void setIconInfo(ItemObj* item, engine::Node* cell);
    void addArrowAtUseButton();
    // "on_btn_GiveItem": uses the item.
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_SellItem": opens the sell box beside the cell.
    void onSellBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }
    engine::ControlButton* getUseButton() const { return m_use.get(); }
    engine::ControlButton* getSellButton() const { return m_sell.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // The cell's chosen mark goes with the tip.
    void closing() override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_DepotFunctionItemName"
    engine::RefPtr<engine::LabelTTF> m_count;      // "lab_DepotFunctionItemCount"
    engine::RefPtr<engine::LabelTTF> m_info;       // "lab_DepotMaterialInfo"
    engine::RefPtr<engine::ControlButton> m_use;   // "btn_UseItem"
    engine::RefPtr<engine::ControlButton> m_sell;  // "btn_SellItem"
    engine::RefPtr<ItemObj> m_item;
    engine::RefPtr<engine::Node> m_cell;
    DepotCellMark* m_mark = nullptr;  // the held cell's mark
};

class StorageItemTipLoader : public engine::ClassLoader<StorageItemTipLoader, StorageItemTip, engine::LayerLoader> {};
