// An intermediate draw layer between the older draw and the live one; built beside the live road, opened by nothing.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"

class StarCardTurnOverEffect;
class TurnCard;

// Lays out no cards itself: whoever builds it adds its cards as children tagged 0 to 4 and lists the
// face-down ones in getCards(). The first pick after creation or a reset is kept; "STARCARD_DRAW" turns
// it to the first drawn item and the listed cards to the rest, then the draw window's result layout
// comes up over them and "UpdataPlayerCard" is posted. "ExtractAgain" turns every card down again.
// Targeted at priority 1, it claims every touch it is offered without swallowing it.
class TurnCardLayer : public BaseWin {
public:
    static constexpr int kCardCount = 5;
    static constexpr int kTouchPriority = 1;
    static constexpr int kResultDepth = 2;

    static TurnCardLayer* CreateLayer();
    static TurnCardLayer* create() { return CreateLayer(); }
    bool init() override;     // enables touch and runs InitUI
    void onEnter() override;  // hears draw results and "ExtractAgain"
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A new, empty list of cards waiting to turn.
    void InitUI();
    void openCardHandle(TurnCard* card);
    void drawCardResult(engine::Ref* result);
    void startShowAll();
    void showAllCard();
    // Runs every frame while the result window is up, until all cards lie still.
    void checkCardTurnOver(float dt);
    void checkSelectCardTurnOver(float dt);
    void reset(engine::Ref* unused);

    engine::Array* getCards() const { return m_cards.get(); }
    engine::Array* getItems() const { return m_items.get(); }
    TurnCard* getSelectedCard() const { return m_selected.get(); }
    bool isSelected() const { return m_chosen; }
    StarCardTurnOverEffect* getResultWindow() const { return m_result.get(); }

private:
    engine::RefPtr<StarCardTurnOverEffect> m_result;
    engine::RefPtr<TurnCard> m_selected;
    bool m_chosen = false;
    engine::RefPtr<engine::Array> m_cards;  // TurnCard or CardSprite still face down
    engine::RefPtr<engine::Array> m_items;  // ShowItem still to show
};
