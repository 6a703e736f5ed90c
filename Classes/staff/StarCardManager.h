// The older five-card draw: one pick, one draw, then all turn; opened from the older star-card window, off the road.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class CardSprite;

// Built in code (no layout) and added over the game scene. A pick sends "drawStarCard" once; the result
// ("STARCARD_DRAW") turns the picked card to the first drawn item and, a second later, the others one
// by one every 0.1 s. A draw that brings no result (StarCardLogic::kDrawFailed) lets the player pick
// again. Modal: one targeted handler at priority 1 claims every touch.
class StarCardManager : public BaseWin {
public:
    static constexpr int kCardCount = 5;
    static constexpr int kTextTag = 9;
    static constexpr int kTouchPriority = 1;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kCardScale = 0.6f;
    static constexpr const char* kPickText = "请选择一张您要抽取的卡牌";
    static constexpr const char* kWonFormat = "恭喜您抽到了%s X %d!";

    StarCardManager();  // hears draw results and failed draws
    ~StarCardManager() override;
    static StarCardManager* create();
    bool init() override;  // enables touch
    // The first time: the card sheets, the dim layer, the text, the five cards and the close button.
    void onEnter() override;
    void onExit() override;  // drops the sheets it loaded itself
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setDrawType(int type) { m_drawType = type; }
    // A card was picked: the draw goes out unless one has started.
    void openCardHandle(int index);
    void drawCardResult(engine::Ref* result);
    void drawCardFailed(engine::Ref* unused);
    void startShowAll();
    void showAllCard();
    // May release this.
    void onCloseGetCard(engine::Ref* sender, engine::ControlEvent event);
    void createCardCell();

    int getDrawType() const { return m_drawType; }
    int getPickedIndex() const { return m_picked; }
    bool isDrawStarted() const { return m_started; }
    engine::Array* getWaitingCards() const { return m_cards.get(); }
    engine::Array* getWaitingItems() const { return m_items.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    // The card of tag 0 to 4 among the children, or null.
    CardSprite* getCard(int tag) const;
    engine::LabelTTF* getText() const;

private:
    int m_drawType = 0;
    int m_picked = -1;
    bool m_started = false;
    engine::RefPtr<engine::Array> m_cards;  // CardSprite still face down, in turning order
    engine::RefPtr<engine::Array> m_items;  // ShowItem still to show; null until a result
    engine::RefPtr<engine::ControlButton> m_close;
    bool m_built = false;
    std::vector<const char*> m_ownSheets;  // the sheets this window loaded
};
