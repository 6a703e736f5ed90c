// The decoration shop's buy tip: name, description, price, buy; opened from a live shop cell's buy button.
#pragma once

#include "data/BuildConfig.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class FitmentBuyItemCellWin;

// Read from "tips_DecorateBuyItem.ccbi" onto its cell. Main thread only. A targeted handler at priority 1
// swallows every touch that reaches the tip (its buy button, registered after it, comes first); a touch
// that begins outside closes the tip when it ends, so nothing beneath sees that touch.
class FitmentBuyTip : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_DecorateBuyItem.ccbi";
    static constexpr const char* kClassName = "TipsDecorateBuyItem";

    static FitmentBuyTip* create();

    void initInfo(FitmentBuyItemCellWin* cell, bool canBuy);
    // Puts the item on the map as an unsaved purchase and books its price; closes the shop.
    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    FitmentBuyItemCellWin* getCell() const { return m_cell; }
    engine::ControlButton* getBuyButton() const { return m_buy.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_price.get(); }
    engine::LabelTTF* getInfoLabel() const { return m_info.get(); }
    engine::Sprite* getMoneyPicture() const { return m_money.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // The cell's mark hidden and the cell back to z 0 as the tip goes.
    void closing() override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_DecorateItemName"
    engine::RefPtr<engine::LabelTTF> m_price;  // "lab_CashCount"
    engine::RefPtr<engine::LabelTTF> m_info;   // "lab_DecorateItemInfo"
    engine::RefPtr<engine::Sprite> m_money;    // "img_CashIcon"
    BuildConfig m_row;
    engine::RefPtr<engine::ControlButton> m_buy;  // "btn_BuyItem"
    int m_priceValue = 0, m_luxury = 0, m_buyType = 0;
    FitmentBuyItemCellWin* m_cell = nullptr;  // the tip's parent: it lives as long as the tip
};

class FitmentBuyTipLoader : public engine::ClassLoader<FitmentBuyTipLoader, FitmentBuyTip, engine::LayerLoader> {};
