// The newer restock dialog; opened from a newer drinks row, which the live road never shows.
#pragma once

#include "drinks/DrinkPurchaseParts.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/BaseWin.h"

class UIDrinkItemBar;

// Main thread only. Registers itself in Global (addDrinkLayer) while it exists. Whichever way it
// closes, the drinks windows scroll again.
class UIAddDrinkLayer : public BaseWin {
public:
    // The amount rule, for stock s, capacity c, buy price p and the player's coins m: never more than the
    // room left (c - s) nor than the coins pay for (a price of 0 or less limits nothing); nothing for a
    // full stock or an empty purse.
    static int roomFor(int stock, int capacity);
    static int affordable(int room, int price, int coins);
    // The amount at a fraction (0..1) of the slider, and at its end (Max).
    static int amountAt(float fraction, int stock, int capacity, int price, int coins);
    static int maxAmount(int stock, int capacity, int price, int coins);

    UIAddDrinkLayer();
    ~UIAddDrinkLayer() override;
    static UIAddDrinkLayer* create();

    using engine::Layer::init;
    // Restocks the row's drink; starts at amount 0.
    void init(UIDrinkItemBar* row);

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The amount at a horizontal offset into the track; moves the knob and the two labels.
    void updateShow(float x);
    void setMaxShow();

    void onControlMaxClicked(engine::Ref* sender, engine::ControlEvent event);
    // Buys the chosen amount (nothing for 0) and closes; the sender is not used.
    void onControlOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onControlCancelClicked(engine::Ref* sender, engine::ControlEvent event);

    int getAmount() const { return m_parts.amount; }
    bool isDragging() const { return m_dragging; }
    UIDrinkItemBar* getRow() const { return m_row.get(); }
    engine::Layer* getTrack() const { return m_track.get(); }
    engine::Sprite* getKnob() const { return m_parts.knob.get(); }
    engine::ControlButton* getOkButton() const { return m_okButton.get(); }
    engine::ControlButton* getMaxButton() const { return m_maxButton.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    struct Figures {
        int stock = 0, capacity = 0, price = 0, coins = 0;
    };
    Figures figures() const;
    // The knob and the labels for the current amount.
    void show();
    bool inTrack(const engine::Touch* touch, float* x) const;
    // Gives the drinks windows their scrolling back, once.
    void restoreScrolling();

    DrinkPurchaseParts m_parts;
    engine::RefPtr<engine::Layer> m_track;
    engine::RefPtr<engine::ControlButton> m_maxButton;
    engine::RefPtr<engine::ControlButton> m_okButton;

    engine::RefPtr<UIDrinkItemBar> m_row;
    bool m_dragging = false;
    bool m_scrollRestored = false;
};

class UIAddDrinkLayerLoader : public engine::ClassLoader<UIAddDrinkLayerLoader, UIAddDrinkLayer, engine::LayerLoader> {
};
