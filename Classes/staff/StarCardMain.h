// The older star-card window: a strip of every card, two draw buttons; built beside the live road, opened by nothing.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "staff/StaffNotifications.h"

namespace engine {
class LabelTTF;
class ScrollView;
}  // namespace engine

class CardLayer;

// Read from "StarCard_Main.ccbi" (layout class "StarCardMain"). Tapping an owned card opens the detail
// tip over the game scene and freezes the strip until "STARCARD_TIP_CLOSE"; "STARCARD_UPGRADE" redraws
// the card of the tip. A draw button (tag 101 free, any other paid) closes the window and opens the
// older five-card draw. Modal: one targeted handler at priority 1 claims every touch.
class StarCardMain : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "StarCard_Main.ccbi";
    static constexpr const char* kClassName = "StarCardMain";
    static constexpr int kTouchPriority = 1;
    static constexpr int kFreeDrawTag = 101;
    static constexpr int kCardsPerView = 5;
    static constexpr const char* kTipClosed = StaffNotifications::kStarcardTipClose;
    static constexpr const char* kUpgraded = "STARCARD_UPGRADE";
    static constexpr const char* kCounterText = "今日抽取次数：100/50";

    StarCardMain();  // observes kTipClosed and kUpgraded
    ~StarCardMain() override;
    static StarCardMain* create();
    bool init() override;  // enables touch
    // Loads the two card sheets and lays out the strip.
    void onEnter() override;
    // Drops the two card sheets' frames.
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Closes the window and opens the draw over the game scene. May release this.
    void doGetCardBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // A card layer was tapped: an owned card opens its tip unless one is open.
    void onCardTouched(CardLayer* layer);
    void onCardDetailClosed(engine::Ref* unused);
    void upgradeCardData(engine::Ref* unused);
    // May release this.
    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Array* getCards() const { return m_cards.get(); }
    engine::Array* getCardLayers() const { return m_layers.get(); }
    engine::LabelTTF* getCounterLabel() const { return m_counter.get(); }
    engine::ScrollView* getStrip() const { return m_strip.get(); }
    bool isTipOpen() const { return m_tipOpen; }
    int getSelectedIndex() const { return m_selected; }

private:
    engine::RefPtr<engine::Array> m_cards;       // StarCard, owned first
    engine::RefPtr<engine::Array> m_layers;      // CardLayer, in strip order
    engine::RefPtr<engine::LabelTTF> m_counter;  // "t_drawNumTxt"
    engine::RefPtr<engine::ScrollView> m_strip;  // "myCard_Scroll"
    bool m_tipOpen = false;
    int m_selected = -1;
};

class StarCardMainLoader : public engine::ClassLoader<StarCardMainLoader, StarCardMain, engine::LayerLoader> {};
