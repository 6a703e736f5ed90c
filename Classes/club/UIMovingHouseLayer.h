// The second design of the premises browser ("banjia.ccbi"); built beside the live road, opened by nothing on it.
#pragma once

#include "club/PremisesBrowser.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Sprite;
}  // namespace engine

// Nothing of the live flow opens it (the map root opens ViewMovingHouse). It swallows every touch at
// priority 1 so that the map does not move under it.
class UIMovingHouseLayer : public BaseWin {
public:
    static constexpr int kSceneCount = 4;
    static constexpr const char* kLayoutFile = "banjia.ccbi";
    static constexpr const char* kClassName = "UIMovingHouseLayer";

    static UIMovingHouseLayer* create();
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setInfo();
    void switchScene();
    void onLeftBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRightBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMovingHouseBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    int getShownScene() const { return m_premises.shown; }
    engine::ControlButton* getMoveButton() const { return m_premises.go.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_premises.level.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_premises.luxury.get(); }
    engine::LabelTTF* getMoneyLabel() const { return m_premises.coins.get(); }
    engine::LabelTTF* getSizeLabel() const { return m_premises.size.get(); }
    engine::LabelTTF* getIncomeLabel() const { return m_premises.income.get(); }

private:
    PremisesBrowser m_premises;
    engine::RefPtr<engine::Sprite> m_icon;    // "m_houseIconSprite"
    engine::RefPtr<engine::LabelTTF> m_name;  // "m_houseNameLabel"
};

class UIMovingHouseLayerLoader
    : public engine::ClassLoader<UIMovingHouseLayerLoader, UIMovingHouseLayer, engine::LayerLoader> {};
