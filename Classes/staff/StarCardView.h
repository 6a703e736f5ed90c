// The star-card window: every card of the catalogue as a carousel; opened from the feature menu's star-card button.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class ProgressTimer;
class Sprite;
}  // namespace engine

class RootWin;
class StarCard;

// Read from "frm_StarCardView.ccbi" (layout class "StarCardViewLayer"), the content of the shared frame.
// Owned cards show their faces, the others silhouettes, sorted by quality and level; a swipe moves the
// carousel and it glides to the nearest card; a tap on the centred owned card opens its detail tip. Below:
// the owned count of each quality, star light against its maximum as a bar, the free draws left with the
// countdown to the next, and the two draw buttons. It rebuilds itself from "STARCARD_LEVELUP",
// "STARCARD_TYPEUP", "STARCARD_BREAK" and "time_out_callback". Touches: one targeted handler at priority
// 1, swallowing, claiming only touches in the card area.
class StarCardView : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "frm_StarCardView.ccbi";
    static constexpr const char* kClassName = "StarCardViewLayer";
    static constexpr int kTouchPriority = 1;
    static constexpr int kHelpPage = 6;
    static constexpr int kTipTag = 1001;
    static constexpr int kTipDepth = 1000;
    static constexpr float kGlideInterval = 1.0f / 30;

    StarCardView();  // help page 6, the frame's animation and the four observers
    ~StarCardView() override;
    static StarCardView* create();

    // Builds the carousel from the logic's cards and starts the glide timer.
    void onEnter() override;
    // Takes the help button off the frame, stops the timers and forgets the cards, cells and metrics.
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Quality 4 to 1, each by level from the highest; in quality 1 the cards not owned come last.
    void starCardSort();
    void initView();
    void Check_Free_Coin_Button();
    // The detail tip of the centred card.
    void on_button_click();
    void on_btn_FreeExtract(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CoinsExtract(engine::Ref* sender, engine::ControlEvent event);

    void levelUp(engine::Ref* unused);
    void typeUp(engine::Ref* unused);
    void cardBreak(engine::Ref* unused);
    void recoveryFreeExtract(engine::Ref* unused);
    void updateInfo();
    void move_callback(float dt);
    void updataTime(float dt);

    engine::Array* getCardList() const { return m_cards.get(); }
    engine::Array* getCellList() const { return m_cells.get(); }
    int getCurrentIndex() const { return m_index; }
    int getStep() const { return m_step; }
    int getCentreX() const { return m_centreX; }
    int getLeftBound() const { return m_leftBound; }
    int getRightBound() const { return m_rightBound; }
    bool isSettling() const { return m_settling; }
    engine::ProgressTimer* getStarLightBar() const { return m_bar.get(); }
    // The card the cell shows, as it was when the cell was filled.
    static StarCard* cellCard(engine::Node* cell);

    engine::Layer* getContent() const { return m_content.get(); }
    engine::Layer* getCardArea() const { return m_cardArea.get(); }
    engine::Layer* getContentDown() const { return m_contentDown.get(); }
    engine::ControlButton* getFreeExtractButton() const { return m_freeExtract.get(); }
    engine::LabelTTF* getLeftFreeLabel() const { return m_leftFree.get(); }
    engine::Sprite* getStarLightBack() const { return m_starLightBack.get(); }
    engine::Sprite* getStarLightFill() const { return m_starLightFill.get(); }
    engine::LabelTTF* getStarLightLabel() const { return m_starLightValue.get(); }
    engine::LabelTTF* getTimeLeftLabel() const { return m_timeLeft.get(); }

private:
    // Scale by the distance from the centre and depth by the cells between.
    void set_Card_Scale_Depth(engine::Node* cell, int count) const;
    void reloadCards();
    // The index of the card of that code in the card list, or -1.
    int indexOfCode(const std::string& code) const;
    engine::Node* centredCell() const;
    void openDrawWindow(int type);
    void showStarLight();
    void showRankCounts(const int counts[5]);
    void showFreeDraws();
    RootWin* frame() const;
    void touchOn();

    engine::RefPtr<engine::Layer> m_content;               // "lay_Content"
    engine::RefPtr<engine::Layer> m_cardArea;              // "lay_CardArea"
    engine::RefPtr<engine::Layer> m_contentDown;           // "lay_ContentDown": rank counts tagged 1 to 4
    engine::RefPtr<engine::ControlButton> m_coinsExtract;  // "btn_CoinsExtract"
    engine::RefPtr<engine::ControlButton> m_freeExtract;   // "btn_FreeExtract"
    engine::RefPtr<engine::LabelTTF> m_leftFree;           // "lab_LeftFreeExtract"
    engine::RefPtr<engine::Sprite> m_starLightBack;        // "img_StarLightValueBack"
    engine::RefPtr<engine::Sprite> m_starLightFill;        // "img_StarLightValueProgressbar"
    engine::RefPtr<engine::LabelTTF> m_starLightValue;     // "lab_StarLightValue"
    engine::RefPtr<engine::LabelTTF> m_timeLeft;           // "lab_TimeLeft"

    engine::RefPtr<engine::ProgressTimer> m_bar;  // also held by its parent
    engine::Rect m_swipeArea;
    engine::RefPtr<engine::Array> m_cards;  // StarCard, in carousel order
    engine::RefPtr<engine::Array> m_cells;  // one cell per card, same order
    engine::Point m_touchBegin, m_touchPrevious, m_touchEnd;
    float m_lastMove = 0;
    bool m_touching = false;
    bool m_settling = false;
    int m_step = 0;
    int m_index = 0;
    int m_centreX = 0;
    int m_cellWidth = 0;
    int m_halfCellWidth = 0;
    int m_leftBound = 0;
    int m_rightBound = 0;
    int m_recoveryTarget = 0;
    engine::RefPtr<StarCard> m_cardCopy;  // a card's state after a quality rise
};

class StarCardViewLoader : public engine::ClassLoader<StarCardViewLoader, StarCardView, engine::LayerLoader> {};
