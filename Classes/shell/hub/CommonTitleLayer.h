// The plain title bar over the older shop; opened from the second main screen's shop button, off the live road.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
}

class CommonTitleLayer : public BaseWin {
public:
    static CommonTitleLayer* create();
    bool init() override;
    // Shows the own player's coins, gold and "积分数:%d" with the party points.
    void onEnter() override;
    // Targeted at priority 1, claiming every touch.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    // Back and close remove the bar; recharge does nothing here.
    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Close(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::LabelTTF* getCashLabel() const { return m_cash.get(); }
    engine::LabelTTF* getPointsLabel() const { return m_points.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_coins;
    engine::RefPtr<engine::LabelTTF> m_cash;
    engine::RefPtr<engine::LabelTTF> m_points;
};

class CommonTitleLayerLoader
    : public engine::ClassLoader<CommonTitleLayerLoader, CommonTitleLayer, engine::LayerLoader> {};
