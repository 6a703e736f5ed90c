// The older capacity-extension tip: what the next level brings and costs; opened from the live info tip.
#pragma once

#include "drinks/Drink.h"
#include "drinks/DrinkExtendParts.h"
#include "drinks/DrinkTipWin.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

// Read from "tips_WineExpand.ccbi" (layout class "TipsWineExpandLayer") in the info tip's place. It always
// charges in coins (holding exactly the price is enough); a rare drink needs its extension cards instead.
// The duration is shown shortened as the newer dialog shortens it (UIExtendDrinkLayer::shownDuration).
class TipDrinkExtendWin : public DrinkTipWin {
public:
    static constexpr const char* kLayoutFile = "tips_WineExpand.ccbi";
    static constexpr const char* kClassName = "TipsWineExpandLayer";
    static constexpr int kLabelTag = 1;

    static TipDrinkExtendWin* create();

    void setDrink(Drink* drink);
    // Starts the extension and closes.
    void on_btn_Expand(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getExpandButton() const { return m_parts.start.get(); }
    engine::Sprite* getCoinsSign() const { return m_parts.money.get(); }
    engine::Sprite* getCardSign() const { return m_parts.card.get(); }
    engine::Sprite* getVipSign() const { return m_parts.vip.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_parts.time.get(); }
    engine::LabelTTF* getStockLabel() const { return m_parts.stock.get(); }
    engine::LabelTTF* getNextStockLabel() const { return m_parts.nextStock.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    DrinkExtendParts m_parts;

    engine::RefPtr<Drink> m_drink;
};

class TipDrinkExtendWinLoader
    : public engine::ClassLoader<TipDrinkExtendWinLoader, TipDrinkExtendWin, engine::LayerLoader> {};
