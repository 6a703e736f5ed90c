// The drive-away-hooligans game (tap the hooligans, spare the waiters); opened by tapping a hooligan in the own club.
#pragma once

#include "engine/core/Array.h"
#include "engine/input/Touch.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class DefendMessage;
namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from kLayoutFile (layout class kClassName) over the running scene. Takes every touch at priority 1
// while open. Its result is submitted once, by the end of the time or by a challenge card; a result
// request that fails closes the game and brings the hooligan back. Main thread only.
class PartyDefendLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_MiniGameDefendRogue.ccbi";
    static constexpr const char* kClassName = "MiniGameDefendRogue";
    // The figures' pictures; loaded before the layout is read.
    static constexpr const char* kSheet = "MiniGameDefend.plist";
    static constexpr const char* kCardCode = "item26";
    static constexpr int kPlaces = 7;
    static constexpr int kTouchPriority = 1;
    static constexpr int kBuyWindowTag = 1002;
    static constexpr int kGameSeconds = 30;
    static constexpr int kGuideGameSeconds = 10;
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kResultDelay = 4.0f;
    static constexpr int kHooliganPoints = 5;
    static constexpr int kWaiterPenalty = 10;
    // Chance in 100, less one, that a pop is a waiter: a draw of 1-100 above 33 is a hooligan.
    static constexpr int kWaiterDraw = 33;
    static constexpr int kWonSound = 4;
    static constexpr int kLostSound = 10;

    PartyDefendLayer();
    ~PartyDefendLayer() override;
    static PartyDefendLayer* create();
    // The game over the running scene, or null when its layout cannot be read.
    static PartyDefendLayer* open();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    // The hit test; always swallows the touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // "GUIDE_DEFEND_GAMESTART" too.
    void gameStart(engine::Ref* object = nullptr);
    void run(float dt);
    void pushSprite();
    void setSpriteAction(int place);
    // (160 - 3 s) / 100 seconds between pops, s the whole seconds elapsed.
    float getIntervalTime() const;
    void addRightNum();
    void addWrongNum();
    void addWholeRightNum();
    void addWholeWrongNum();
    void setScore();
    void gameOver();
    // Also "DEFEND_SUBMITSCORE". Sends the result once per game.
    void submitScore(engine::Ref* object = nullptr);
    // Closes the card's buy window (tag kBuyWindowTag on the root window).
    void removeBuyLayer();
    bool isTouchInside(engine::Touch* touch, engine::Sprite* sprite) const;
    // Puts the node's tag back into the free list.
    void actionOver(engine::Node* node);
    void onQuickHitBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "QUICK_HIT_ROGUE": the result record; the animation, then the result box after kResultDelay.
    void playAnimation(engine::Ref* record);
    void showMsgBox(DefendMessage* record);
    // "DEFEND_CALLBACK_OK": the guide's result box was closed.
    void backToBarScene(engine::Ref* object = nullptr);
    // The result request failed or was refused: the game closes and its hooligan comes back.
    void resultFailed(engine::Ref* object = nullptr);

    // The free hiding places, shared by all instances (integer objects).
    static engine::Array* animSpriteArr;
    static void addToSpriteArr(int place);
    // Removes the last entry equal to the place.
    static void delFormSpriteArr(int place);
    // The length of the game being played, in seconds.
    static int gameSeconds() { return s_gameSeconds; }

    int getScore() const { return m_score; }
    int getHooligansShown() const { return m_hooligansShown; }
    int getWaitersShown() const { return m_waitersShown; }
    // Elapsed milliseconds at the last pop.
    int getLastPop() const { return m_lastPop; }
    bool isGameOver() const { return m_gameOver != 0; }
    bool isWon() const { return m_won; }
    bool isRunning() const { return m_running; }
    engine::Node* getContent() const { return m_content.get(); }
    engine::ControlButton* getCardButton() const { return m_cardButton.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_leftTime.get(); }
    engine::LabelTTF* getScoreLabel() const { return m_scoreLabel.get(); }
    engine::LabelTTF* getChanceLabel() const { return m_leftChance.get(); }

private:
    // Elapsed milliseconds since the start (the clock's 32-bit wrap taken into account).
    int elapsed() const;
    void layOutPlaces();

    engine::RefPtr<engine::Layer> m_content;
    int m_cardUsed = 0;
    engine::RefPtr<engine::ControlButton> m_cardButton;
    engine::RefPtr<engine::LabelTTF> m_leftTime;
    engine::RefPtr<engine::LabelTTF> m_scoreLabel;
    engine::RefPtr<engine::LabelTTF> m_leftChance;
    int m_score = 0;
    int m_startTime = 0;
    int m_elapsed = 0;
    int m_hooligansShown = 0;
    int m_waitersShown = 0;
    int m_lastPop = 0;
    int m_gameOver = 0;
    bool m_won = false;
    bool m_placesLaidOut = false;
    bool m_running = false;
    bool m_submitted = false;
    bool m_resultShown = false;
    engine::Array* m_freeList = nullptr;  // the shared list this game made (held by the static)

    static int s_gameSeconds;
};

class PartyDefendLayerLoader
    : public engine::ClassLoader<PartyDefendLayerLoader, PartyDefendLayer, engine::LayerLoader> {};
