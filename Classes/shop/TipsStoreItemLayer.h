// The tip of goods in the older store: name, price and description, buy or give them; opened from a store cell.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class CellStoreItemLayer;

// Read onto its goods cell from "tips_StoreItem.ccbi" (class "TipsStoreItemLayer") or, on the Clothing tab,
// "tips_StoreClothing.ccbi" ("TipsStoreClothingLayer"). Its user object is the goods row. A targeted
// handler at priority 1 swallows every touch; one that begins outside closes the tip when it ends, so
// nothing beneath sees it. Main thread only.
class TipsStoreItemLayer : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_StoreItem.ccbi";
    static constexpr const char* kClassName = "TipsStoreItemLayer";
    static constexpr const char* kClothingLayoutFile = "tips_StoreClothing.ccbi";
    static constexpr const char* kClothingClassName = "TipsStoreClothingLayer";

    static TipsStoreItemLayer* create();
    void onEnter() override;
    void onExit() override;

    void UpdateInfo(const std::string& shownName, const std::string& desc, int type, const std::string& priceText);
    // An outfit of the other sex, or one owned, cannot be bought; item rows keep the layout's state.
    void SetSexForBuy();
    engine::ControlButton* getBuyItemButton() const { return m_buy.get(); }

    // Opens the buy-count tip of the goods beside the owner cell.
    void on_btn_BuyItem(engine::Ref* sender, engine::ControlEvent event);
    // Opens the gift window in the shared frame.
    void on_btn_GiveItem(engine::Ref* sender, engine::ControlEvent event);

    CellStoreItemLayer* ownerCell = nullptr;  // the tip's parent: it lives as long as the tip
    int moneyType = 0;
    std::string name;
    std::string iconFrame;
    std::string description;

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_price.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }
    engine::Sprite* getMoneyIcon() const { return m_money.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_buy;  // "btn_BuyItem"
    engine::RefPtr<engine::LabelTTF> m_name;      // "lab_StoreItemName"
    engine::RefPtr<engine::Sprite> m_money;       // "img_MoneyType"
    engine::RefPtr<engine::LabelTTF> m_price;     // "lab_MoneyCount"
    engine::RefPtr<engine::LabelTTF> m_info;      // "lab_StoreItemInfo"
};

class TipsStoreItemLayerLoader
    : public engine::ClassLoader<TipsStoreItemLayerLoader, TipsStoreItemLayer, engine::LayerLoader> {};
