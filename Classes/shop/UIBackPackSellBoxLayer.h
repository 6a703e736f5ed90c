// The backpack's sell box: how many of an item to sell, 1 to the owned count, and the total price.
#pragma once

#include <string>

#include "data/ItemObj.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/SellBoxCount.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "beibao_maichu_tishikuang.ccbi" (class "UIBackPackSellBoxLayer") onto the club scene. Main
// thread only.
class UIBackPackSellBoxLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "beibao_maichu_tishikuang.ccbi";
    static constexpr const char* kClassName = "UIBackPackSellBoxLayer";

    static UIBackPackSellBoxLayer* create();
    bool init() override;
    // Targeted at priority 1, swallowing every touch: the box is modal.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The owned count is the most that can be sold; the count starts at 1.
    void setInfo(ItemObj* item);
    // "%d" of the count and of the count times the unit price (saturating).
    void showCount();

    void onAddBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMinusBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMaxBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Sells the count ("sellItem") and closes.
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getCount() const { return m_sale.chosen; }
    int getMaximum() const { return m_sale.maximum; }
    int getUnitPrice() const { return m_sale.price; }
    engine::LabelTTF* getLabel(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    SellBoxCount m_sale;                       // "m_nameLabel", "m_countLabel" and "m_totalPriceLabel"
    engine::RefPtr<engine::Sprite> m_icon;     // "m_iconSprite"
    engine::RefPtr<engine::LabelTTF> m_price;  // "m_priceLabel"
};

class UIBackPackSellBoxLayerLoader
    : public engine::ClassLoader<UIBackPackSellBoxLayerLoader, UIBackPackSellBoxLayer, engine::LayerLoader> {};
