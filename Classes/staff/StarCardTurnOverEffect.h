// The card draw window: five face-down cards, a draw and the reveal; opened from the star-card window's draw buttons.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"
#include "staff/StarCardLogic.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class ParticleSystem;
}  // namespace engine

class TurnCard;

// Read from "frm_StarCardTurnOver.ccbi" (layout class "StarCardTurnOverLayer"), the content of the shared
// frame. The opener calls SetType, then InitUI. A touched card starts a draw; while one is under way (busy)
// further touches do nothing. The result turns the touched card to the drawn star and the other four one
// after another to display cards; a duplicate then plays its merge or break scene, and the again button
// closes the cards for the next draw. A draw that brings no result makes the window ready again. While its
// layout switches its touch on, one targeted handler at priority 1 claims every touch.
class StarCardTurnOverEffect : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_StarCardTurnOver.ccbi";
    static constexpr const char* kClassName = "StarCardTurnOverLayer";
    static constexpr int kTouchPriority = 1;
    static constexpr int kCardCount = 5;
    static constexpr int kSceneTag = 100;  // the duplicate scene's black layer in "lay_Content"
    static constexpr float kTurnSeconds = 0.5f;

    StarCardTurnOverEffect();
    static StarCardTurnOverEffect* create();
    // A plain layer: the layout decides whether the window takes touches.
    bool init() override;
    void onEnter() override;  // hears draw results while on screen
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void SetType(StarCardLogic::TURNTYPE type) { m_type = type; }
    // Lays out the five face-down cards for the draw type; another type makes none.
    void InitUI();

    // A card was touched: starts a draw unless one is under way.
    void openCardHandle(TurnCard* card);
    // "STARCARD_DRAW": the touched card shows the drawn star, the others follow.
    void drawCardResult(engine::Ref* result);
    // StarCardLogic::kDrawFailed: the draw brought nothing; the window is ready again.
    void drawCardFailed(engine::Ref* unused);
    void on_btn_ExtractAgain(engine::Ref* sender, engine::ControlEvent event);

    void checkCardTurnOver(float dt);
    void checkSelectCardTurnOver(float dt);
    void showWinCardLable();
    void showWinSameLable();
    void ExtractSameCardEffect(float dt);
    void startShowAll();
    void showAllCard();
    void closeAllCard();
    void playEffect();
    void stopEffect();
    void showMSGBox();
    void showExtractAgainButton(bool shown);
    void SetExtractAgainButtonState(bool visible, bool enabled);

    StarCardLogic::TURNTYPE getType() const { return m_type; }
    int getPhase() const { return m_phase; }
    bool isBusy() const { return m_busy; }
    TurnCard* getSelectedCard() const { return m_selected.get(); }
    engine::Array* getClosedCards() const { return m_closed.get(); }
    // The card of tag 0 to 4, or null.
    TurnCard* getCard(int tag) const;
    engine::Layer* getContent() const { return m_content.get(); }
    engine::Layer* getWinSomeItemPanel() const { return m_winSomeItem.get(); }
    engine::LabelTTF* getWinCardLabel() const { return m_winCardText.get(); }
    engine::LabelTTF* getWinCardTypeLabel() const { return m_winCardType.get(); }
    engine::Layer* getWinSameCardPanel() const { return m_winSameCard.get(); }
    engine::LabelTTF* getSameCardWordsLabel() const { return m_sameWords.get(); }
    engine::LabelTTF* getCardNameLabel() const { return m_cardName.get(); }
    engine::LabelTTF* getSameCardTogetherLabel() const { return m_sameTogether.get(); }
    engine::ControlButton* getExtractAgainButton() const { return m_again.get(); }
    engine::ParticleSystem* getStarParticles() const { return m_star.get(); }
    engine::ParticleSystem* getBrokeParticles() const { return m_broke.get(); }

private:
    int status() const;
    // The end of a duplicate scene: the again button.
    void sceneOver();
    // Reads a new flip card from its layout, or null.
    static TurnCard* readCard();

    engine::RefPtr<engine::Layer> m_content;          // "lay_Content": cards tagged 0 to 4, the scene tag 100
    engine::RefPtr<engine::Layer> m_winSomeItem;      // "lay_Text_WinSomeItem"
    engine::RefPtr<engine::LabelTTF> m_winCardText;   // "lab_WinCardText"
    engine::RefPtr<engine::LabelTTF> m_winCardType;   // "lab_WinCardTypeText"
    engine::RefPtr<engine::Layer> m_winSameCard;      // "lay_Text_WinSameCard"
    engine::RefPtr<engine::LabelTTF> m_sameWords;     // "lab_WinSameCardWords"
    engine::RefPtr<engine::LabelTTF> m_cardName;      // "lab_CardName"
    engine::RefPtr<engine::LabelTTF> m_sameTogether;  // "lab_WinSameCardTogether"
    engine::RefPtr<engine::ControlButton> m_again;    // "btn_ExtractAgain"
    engine::RefPtr<engine::ParticleSystem> m_star;    // "particle_Star"
    engine::RefPtr<engine::ParticleSystem> m_choose;  // "particle_ChooseEffect"
    engine::RefPtr<engine::ParticleSystem> m_broke;   // "particle_Broke"

    StarCardLogic::TURNTYPE m_type = StarCardLogic::kFreeDraw;
    int m_phase = 1;
    engine::RefPtr<engine::Dictionary> m_result;
    engine::RefPtr<TurnCard> m_selected;
    bool m_busy = false;
    engine::RefPtr<engine::Array> m_closed;  // TurnCard, in tag order
    engine::RefPtr<engine::Array> m_items;   // ShowItem not yet shown
};

class StarCardTurnOverEffectLoader
    : public engine::ClassLoader<StarCardTurnOverEffectLoader, StarCardTurnOverEffect, engine::LayerLoader> {};
