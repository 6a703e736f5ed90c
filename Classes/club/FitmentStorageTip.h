// The decoration storage window's tip: name, count, description, use and sell; opened from a live storage cell.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class FitmentStorageItemCellWin;

// Read from "tips_DecorateDepotItemUse.ccbi" onto its cell. Main thread only. A targeted handler at
// priority 1 swallows every touch that reaches the tip (its buttons, registered after it, come first); a
// touch that begins outside closes the tip when it ends. Leaving the stage hides the cell's mark.
class FitmentStorageTip : public engine::Layer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "tips_DecorateDepotItemUse.ccbi";
    static constexpr const char* kClassName = "TipsDecorateDepotItemUse";
    static constexpr int kTouchPriority = 1;

    static FitmentStorageTip* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void initInfo(FitmentStorageItemCellWin* cell);
    // One piece back on the map; the storage frame closes.
    void onUseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // One piece sold; the window stays open.
    void onSaleButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // The cell back to z 0, the tip removed. May release the tip.
    void close();

    FitmentStorageItemCellWin* getCell() const { return m_cell; }
    engine::ControlButton* getSellButton() const { return m_sell.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;       // "lab_DecorateItemName"
    engine::RefPtr<engine::LabelTTF> m_count;      // "lab_ItemCount"
    engine::RefPtr<engine::LabelTTF> m_info;       // "lab_DecorateItemInfo"
    engine::RefPtr<engine::ControlButton> m_sell;  // "btn_SellItem"
    FitmentStorageItemCellWin* m_cell = nullptr;   // the tip's parent while it is shown
    bool m_closing = false;
    bool m_closed = false;
};

class FitmentStorageTipLoader
    : public engine::ClassLoader<FitmentStorageTipLoader, FitmentStorageTip, engine::LayerLoader> {};
