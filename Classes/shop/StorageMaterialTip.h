// The depot's tip of a material: name, description and count; sell it or give one to a friend. Opened from a depot cell.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class DepotCellMark;
class ItemObj;

// Read from "tips_DepotItemMaterial.ccbi" (class "DepotItemMaterialLayer") over the club; touches as the
// function tip's. Main thread only.
class StorageMaterialTip : public TipWin {
public:
    static constexpr const char* kGiftLayoutFile = "frm_DepotSendToFriend.ccbi";
    static constexpr const char* kGiftClassName = "DepotSendToFriendLayer";

    static StorageMaterialTip* create();

    // The cell is held while the tip lives; its chosen mark goes when the tip closes.
    void setIconInfo(ItemObj* item, engine::Node* cell);
    // "on_btn_SellItem": opens the sell box beside the cell.
    void onSellButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // "on_btn_GiveItem": the gift page over the depot in the shared frame.
    void onGiveButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_countLabel.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }
    engine::ControlButton* getSellButton() const { return m_sell.get(); }
    int getUnitPrice() const { return m_price; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // The cell's chosen mark goes with the tip.
    void closing() override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;        // "lab_DepotMaterialName"
    engine::RefPtr<engine::LabelTTF> m_countLabel;  // "lab_DepotMaterialCount"
    engine::RefPtr<engine::LabelTTF> m_info;        // "lab_DepotMaterialInfo"
    engine::RefPtr<engine::ControlButton> m_sell;   // "btn_SellItem"
    engine::RefPtr<ItemObj> m_item;
    engine::RefPtr<engine::Node> m_cell;
    DepotCellMark* m_mark = nullptr;  // the held cell's mark
    std::string m_code;
    int m_count = 0;
    int m_price = 0;
};

class StorageMaterialTipLoader
    : public engine::ClassLoader<StorageMaterialTipLoader, StorageMaterialTip, engine::LayerLoader> {};
