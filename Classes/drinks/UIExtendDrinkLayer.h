// The newer capacity-extension dialog; opened from a newer drinks row, which the live road never shows.
#pragma once

#include <string>

#include "drinks/DrinkExtendParts.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/BaseWin.h"

class UIDrinkItemBar;

// Main thread only. Carries tag 999 (the guide finds it by it). Whichever way it closes, the drinks
// windows scroll again.
class UIExtendDrinkLayer : public BaseWin {
public:
    static constexpr int kTag = 999;
    // VIP levels shorten only extensions of at least this many seconds; shorter ones show as 0.
    static constexpr int kShortenFrom = 1800;

    // The duration as shown for a VIP level: d - d x "cdDrink" of the level's row from kShortenFrom
    // seconds on, 0 below; unchanged for VIP level 0 or less. Only shown: the server decides the end.
    static int shownDuration(int seconds, int vipLevel);
    // "60秒", "1分1秒", "60分", "1小时0分1秒", "1小时30分", "2小时".
    static std::string durationText(int seconds);

    UIExtendDrinkLayer();
    static UIExtendDrinkLayer* create();

    using engine::Layer::init;
    // Fills the dialog from the row's drink: next capacity, duration, price and, for a rare drink, the
    // extension cards.
    void init(UIDrinkItemBar* row);

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Starts the extension and closes; the sender is not used.
    void onControlOkClicked(engine::Ref* sender, engine::ControlEvent event);
    // Closes and gives the row its extend button back.
    void onControlCancelClicked(engine::Ref* sender, engine::ControlEvent event);

    UIDrinkItemBar* getRow() const { return m_row.get(); }
    engine::ControlButton* getOkButton() const { return m_parts.start.get(); }
    engine::Node* getVipIcon() const { return m_parts.vip.get(); }
    // 1 the money requirement, 2 the card requirement.
    engine::Sprite* getRequire(int which) const {
        return which == 1 ? m_parts.money.get() : which == 2 ? m_parts.card.get() : nullptr;
    }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void restoreScrolling();

    DrinkExtendParts m_parts;
    engine::RefPtr<engine::ControlButton> m_cancelButton;
    engine::RefPtr<engine::LabelTTF> m_coins;
    engine::RefPtr<engine::LabelTTF> m_cash;
    engine::RefPtr<engine::Sprite> m_coinsIcon;
    engine::RefPtr<engine::Sprite> m_cashIcon;

    engine::RefPtr<UIDrinkItemBar> m_row;
    bool m_scrollRestored = false;
};

class UIExtendDrinkLayerLoader
    : public engine::ClassLoader<UIExtendDrinkLayerLoader, UIExtendDrinkLayer, engine::LayerLoader> {};
