// The decoration storage window's tip: name, count, description, use and sell; opened from a live storage cell.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class FitmentStorageItemCellWin;

// Read from "tips_DecorateDepotItemUse.ccbi" onto its cell. Main thread only. A targeted handler at
// priority 1 swallows every touch that reaches the tip (its buttons, registered after it, come first); a
// touch that begins outside closes the tip when it ends. Leaving the stage hides the cell's mark.
class FitmentStorageTip : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_DecorateDepotItemUse.ccbi";
    static constexpr const char* kClassName = "TipsDecorateDepotItemUse";

    static FitmentStorageTip* create();
    void onEnter() override;
    void onExit() override;

    void initInfo(FitmentStorageItemCellWin* cell);
    // One piece back on the map; the storage frame closes.
    void onUseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // One piece sold; the window stays open.
    void onSaleButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    FitmentStorageItemCellWin* getCell() const { return m_cell; }
    engine::ControlButton* getSellButton() const { return m_sell.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // The cell back to z 0 as the tip goes.
    void closing() override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_DecorateItemName"
    engine::RefPtr<engine::LabelTTF> m_count;      // "lab_ItemCount"
    engine::RefPtr<engine::LabelTTF> m_info;       // "lab_DecorateItemInfo"
    engine::RefPtr<engine::ControlButton> m_sell;  // "btn_SellItem"
    FitmentStorageItemCellWin* m_cell = nullptr;   // the tip's parent while it is shown
};

class FitmentStorageTipLoader
    : public engine::ClassLoader<FitmentStorageTipLoader, FitmentStorageTip, engine::LayerLoader> {};
