// The slot machine window of the legacy party hub: the bet, the lever, the server's answer and the win count.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelAtlas;
class LabelTTF;
class ParticleSystem;
class Sprite;
}  // namespace engine

class SlotMachineRootLayer;

// Read from "laohuji.ccbi" (layout class "123456"), the lever from "lagan.ccbi". A spin always ends: once the
// reels stand after an answer, an error answer or no answer at all, the controls come back.
class SlotMachineUiLayer : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr int kReelWindowTag = 8044523;
    static constexpr int kBet10000Tag = 1044523;
    static constexpr int kBet1000Tag = 1044524;
    static constexpr int kBet100Tag = 1044525;
    static constexpr int kCoverButtonTag = 1044526;
    static constexpr int kCloseButtonTag = 1044528;
    static constexpr int kBetLabelTag = 10003;
    static constexpr int kCoverTag = 100000;
    static constexpr int kLeverTag = 123456;
    static constexpr int kMaxBet = 5000000;
    static constexpr int kKeepCoins = 10000;

    static SlotMachineUiLayer* create();
    SlotMachineUiLayer();
    ~SlotMachineUiLayer() override;
    bool init() override;
    void onEnter() override;

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char*) override {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void init_ui();
    void update_lab();
    void cleanKey(float dt = 0);
    void onMenuButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenuButtonLClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenuButtonLPressUp(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onExitClicked(engine::Ref* sender, engine::ControlEvent event);
    void play();
    void startRoll();
    void receiveData(engine::Ref* answer);
    void step(float dt);
    void endSRoll();
    void strLabelact();
    void addGold(float dt = 0);
    void playEff();
    void stopEff();
    void setEnableMenu(bool enabled);
    void updat_t();
    void update_me();
    // Step the shown pool up or down towards the pool target by the largest of 100000, 1000, 100 and 1
    // that the gap holds; the counting ends on the target. The frame step leaves the pool alone.
    void stepPoolUp();
    void stepPoolDown();

    int getBet() const { return m_bet; }
    bool isRolling() const { return m_rolling; }
    bool isSpinEnded() const { return m_spinEnded; }
    bool isCounting() const { return m_counting; }
    int getShownPool() const { return m_poolShown; }
    engine::LabelAtlas* getPoolLabel() const { return m_pool; }
    bool isPoolCounting() const { return m_poolCounting; }
    void setPoolTarget(int target) {
        m_poolTarget = target;
        m_poolCounting = true;
    }
    SlotMachineRootLayer* machine() const;
    engine::ControlButton* button(int tag) const;

private:
    engine::Node* tagged(int tag) const;
    // The bet limits of a tap; true when an alert was shown.
    bool checkTapBet();
    void showPool(int pool);

    engine::RefPtr<engine::ParticleSystem> m_littleMoney, m_bigMoney;
    engine::RefPtr<engine::Sprite> m_light;
    engine::RefPtr<engine::LabelTTF> m_titleAward;
    engine::RefPtr<engine::ControlButton> m_exit;
    engine::RefPtr<engine::Node> m_bg;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    engine::RefPtr<engine::AnimationManager> m_leverManager;
    engine::LabelAtlas* m_pool = nullptr;

    int m_bet = 0;
    bool m_spinEnded = false;
    bool m_counting = false;
    int m_countTarget = 0;
    int m_countDivisor = 10;
    int m_win = 0;
    int m_code = 0;
    int m_cost = 0;
    int m_lastCode = 0;
    engine::Point m_touchStart;
    bool m_grabbed = false;
    bool m_rolling = false;
    int m_pressStep = -1;
    bool m_pressing = false;
    int m_pressCount = 0;
    int m_poolShown = 0;
    int m_poolTarget = 0;
    bool m_poolCounting = false;
};

class SlotMachineUiLayerLoader
    : public engine::ClassLoader<SlotMachineUiLayerLoader, SlotMachineUiLayer, engine::LayerLoader> {};
