// The second design of the premises browser ("banjia.ccbi"); built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Array.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Nothing of the live flow opens it (the map root opens ViewMovingHouse). It swallows every touch at
// priority 1 so that the map does not move under it. Premises without a row of the scene table are not
// browsed, so a table of fewer than four rows is never read past its end.
class UIMovingHouseLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "banjia.ccbi";
    static constexpr const char* kClassName = "UIMovingHouseLayer";
    static constexpr int kTouchPriority = 1;
    static constexpr int kSceneCount = 4;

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

    int getShownScene() const { return m_shown; }
    engine::ControlButton* getMoveButton() const { return m_move.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }
    engine::LabelTTF* getMoneyLabel() const { return m_money.get(); }
    engine::LabelTTF* getSizeLabel() const { return m_size.get(); }
    engine::LabelTTF* getIncomeLabel() const { return m_income.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }

private:
    // The premises that can be browsed: four, or fewer when the table has fewer rows.
    int lastScene() const;

    engine::RefPtr<engine::ControlButton> m_move;  // "m_movingHouseBtn"
    engine::RefPtr<engine::Sprite> m_icon;         // "m_houseIconSprite"
    engine::RefPtr<engine::LabelTTF> m_size;       // "m_maxHouseSizeLabel"
    engine::RefPtr<engine::LabelTTF> m_income;     // "m_drinksIncomeLabel"
    engine::RefPtr<engine::LabelTTF> m_guests;     // "m_guestLabel", never written
    engine::RefPtr<engine::LabelTTF> m_level;      // "m_houseLevelLabel"
    engine::RefPtr<engine::LabelTTF> m_luxury;     // "m_costlyDegreeLabel"
    engine::RefPtr<engine::LabelTTF> m_money;      // "m_moneyLabel"
    engine::RefPtr<engine::LabelTTF> m_name;       // "m_houseNameLabel"
    int m_sceneCount = kSceneCount;
    int m_shown = 1;
    int m_current = 0;
    engine::RefPtr<engine::Array> m_scenes;
};

class UIMovingHouseLayerLoader
    : public engine::ClassLoader<UIMovingHouseLayerLoader, UIMovingHouseLayer, engine::LayerLoader> {};
