// The older restock tip: a slider for how many units to buy; opened from the live info tip's restock button.
#pragma once

#include "drinks/Drink.h"
#include "drinks/DrinkPurchaseParts.h"
#include "drinks/DrinkTipWin.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

// Read from "tips_WinePurchase.ccbi" (layout class "TipsWinePurchaseLayer") in the info tip's place. The
// amount follows the newer restock dialog's rule (UIAddDrinkLayer): never more than the room left nor than
// the coins pay for; 0 sends nothing.
class TipDrinkPurchaseWin : public DrinkTipWin {
public:
    static constexpr const char* kLayoutFile = "tips_WinePurchase.ccbi";
    static constexpr const char* kClassName = "TipsWinePurchaseLayer";

    static TipDrinkPurchaseWin* create();

    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void setDrink(Drink* drink);
    // The amount at fraction f of the slider; returns the fraction that amount stands at (0 for no room).
    float adjustPercent(float fraction);
    // Moves the knob to the fraction (clamped to 0..1) and shows the stock after the purchase and its price.
    void setScrollBannerPercent(float fraction);
    // A touch point (window coordinates) on the slider's touch area.
    void scrollBanner(const engine::Point& point);

    void on_btn_Max(engine::Ref* sender, engine::ControlEvent event);
    // Buys the amount (nothing for 0) and closes.
    void on_btn_Purchase(engine::Ref* sender, engine::ControlEvent event);

    int getAmount() const { return m_parts.amount; }
    int getRoom() const { return m_room; }
    float getFraction() const { return m_fraction; }
    engine::Sprite* getLine() const { return m_line.get(); }
    engine::Sprite* getKnob() const { return m_parts.knob.get(); }
    engine::LabelTTF* getStockLabel() const { return m_parts.stock.get(); }
    engine::LabelTTF* getCostLabel() const { return m_parts.cost.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    void touchInside(engine::Touch* touch) override;

private:
    DrinkPurchaseParts m_parts;
    engine::RefPtr<engine::Sprite> m_banner;
    engine::RefPtr<engine::Sprite> m_line;

    engine::RefPtr<Drink> m_drink;
    float m_fraction = 0;
    int m_room = 0;
};

class TipDrinkPurchaseWinLoader
    : public engine::ClassLoader<TipDrinkPurchaseWinLoader, TipDrinkPurchaseWin, engine::LayerLoader> {};
