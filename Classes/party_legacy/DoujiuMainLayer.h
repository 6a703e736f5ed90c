// The drinking dice game's window: the opponent, the speech bubble, the cup, the bid picker and the result.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party_legacy/DoujiuDelegate.h"
#include "shell/hub/BaseWin.h"

namespace engine {
// Defines the window that holds the state of one dice round: the opponent, the player's own dice
// and who bids first. The cup, picker and result window call back through the DoujiuDelegate
// overrides, and the remaining public methods drive the round from outside. The cup and picker are
// not stored as members but found by tag, so they can be null at any time.
class Array;
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class PartyPlayerObject;
class DoujiuJPLayer;
class DoujiuSZLayer;

// Read from "doujiu.ccbi" (layout class "DoujiuMainLayer"); the hub holds it under tag 6001. Swallows every
// touch. The server keeps all rules: this window shows the deal, passes bids on and shows the result.
class DoujiuMainLayer : public BaseWin,
                        public engine::AnimationManagerDelegate,
                        public engine::NodeLoaderListener,
                        public DoujiuDelegate {
public:
    static constexpr const char* kLayoutFile = "doujiu.ccbi";
    static constexpr const char* kClassName = "DoujiuMainLayer";
    static constexpr int kTag = 6001;
    static constexpr int kZ = 9999999;
    // This tag is looked up among the children of m_bar, while kPickerTag is looked up on the
    // window itself.
    static constexpr int kCupTag = 3001;
    static constexpr int kPickerTag = 4001;
    // Kept as text because onRest puts it straight into the request, under "c".
    static constexpr const char* kStake = "200001";

    static DoujiuMainLayer* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char*) override {}

    // Read when openJiaoPai runs, so a later change does not affect a picker that is already open.
    void setBidsFirst(bool first) { m_bidsFirst = first; }
    bool bidsFirst() const { return m_bidsFirst; }
    void setPlayerInfo(int uid);
    void reloadPlayerInfo();
    void addDoujiuSz();
    void openDice(engine::Array* dice);
    void openJiaoPai() override;
    void setSendMode(bool mayAct);
    // Besides showing the bid, this hands the turn to the player.
    void setSendMessage(int count, int points);
    // Adds "myDice" to the given dictionary if dice were dealt.
    void gameEnd(engine::Dictionary* result);
    void onRest() override;
    void clearTalk() override;
    void onCloseButton(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void setTalking(const std::string& text);
    void talkingOver();

    PartyPlayerObject* opponent() const { return m_opponent.get(); }
    engine::Array* ownDice() const { return m_ownDice.get(); }
    DoujiuSZLayer* cup() const;
    DoujiuJPLayer* picker() const;
    const std::string& talkText() const;

private:
    engine::RefPtr<engine::Sprite> m_head, m_talk, m_bar, m_background;
    engine::RefPtr<engine::LabelTTF> m_name, m_talkLabel;
    // A counted reference, so the name and uid stay readable in gameEnd and onRest even if the
    // hub's player list changes.
    engine::RefPtr<PartyPlayerObject> m_opponent;
    engine::RefPtr<engine::Array> m_ownDice;
    bool m_bidsFirst = false;
};

class DoujiuMainLayerLoader : public engine::ClassLoader<DoujiuMainLayerLoader, DoujiuMainLayer, engine::LayerLoader> {
};
