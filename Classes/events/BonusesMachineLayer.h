// The bonus machine: a lit frame runs round fourteen prizes and stops on the one the server drew.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "pgj.ccbi" (layout class "123456"); finds its nodes by tag: the machine sprite 10000, the start
// button 1044523 on the window, the close button 1044524 and the cursor frames 100 to 113 on the machine.
// Hears "BonusesMachine_init" (the fourteen prizes) and "BonusesMachine" (the draw, "c" 0 to 13). The
// first spin of an opening is free; each further one needs 50 gold of the own player's "cash".
class BonusesMachineLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "pgj.ccbi";
    static constexpr const char* kClassName = "123456";
    static constexpr int kMachineTag = 10000;
    static constexpr int kStartTag = 1044523;
    static constexpr int kCloseTag = 1044524;
    static constexpr int kCursorTag = 100;
    static constexpr int kPositions = 14;
    static constexpr int kSpinCash = 50;
    static constexpr const char* kPrizeFile = "tishi_jiangli.ccbi";

    BonusesMachineLayer();
    ~BonusesMachineLayer() override;
    static BonusesMachineLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void receiveDataForInit(engine::Ref* list);
    void receiveData(engine::Ref* reply);
    void startRoll(int target);
    void updateSpeed();
    void step(float dt);
    void update_Cursor();
    void endRoll();
    static void splitStr(const std::string& text, const std::string& delimiter, engine::Array* pieces);
    void addHint(const std::string& picture, const std::string& name, const std::string& count);
    void removeHint();
    void onMenuButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenuButtonClicked2(engine::Ref* sender, engine::ControlEvent event);
    int getPlayerRMB() const;
    void sendServerStartRoll();
    void sendServerInit() {}

    int getCursor() const { return m_cursor; }
    float getStepDelay() const { return m_stepDelay; }
    bool isSpinning() const { return m_spinning; }
    int getPhase() const { return m_phase; }
    int getTickCount() const { return m_tickCount; }
    int getSpinNumber() const { return m_spinNumber; }
    engine::Array* getHints() const { return m_hints.get(); }
    engine::Sprite* getMachine() const;
    engine::ControlButton* getStartButton() const;
    engine::ControlButton* getCloseButton() const;

private:
    float fontFactor() const;
    void setButtons(bool enabled);

    engine::RefPtr<engine::Array> m_hints;
    int m_cursor = 0;
    float m_stepTime = 0;
    float m_stepDelay = 0.1f;
    bool m_spinning = false;
    int m_phase = -1;
    int m_step = 0;
    int m_target = 0;
    int m_tickCount = 0;
    int m_spinNumber = 1;
    float m_tickTime = 0;
};

class BonusesMachineLayerLoader
    : public engine::ClassLoader<BonusesMachineLayerLoader, BonusesMachineLayer, engine::LayerLoader> {};
