// The premises browser: the next premises and what moving there needs; opened from the club map's premises button.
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

// Opened from "frm_ChangeHome.ccbi" (layout class "ChangeHomeLayer"). It swallows every touch at
// priority 1 so that the map does not move under it. Levels without a row of the scene table are not
// browsed, so a table of fewer than four levels is never read past its end.
class ViewMovingHouse : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr int kHighestLevel = 4;

    static ViewMovingHouse* create();
    bool init() override;

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void on_btn_MapMoveLeft(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_MapMoveRight(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GotoThisMap(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Close(engine::Ref* sender, engine::ControlEvent event);

    int getShownLevel() const { return m_shown; }
    int getHighestLevel() const { return m_highest; }
    engine::ControlButton* getGoButton() const { return m_go.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_level.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::LabelTTF* getMaxSizeLabel() const { return m_maxSize.get(); }
    engine::LabelTTF* getRewardLabel() const { return m_reward.get(); }

private:
    void showLevel(int level);

    engine::RefPtr<engine::ControlButton> m_go;  // "btn_GotoThisMap"
    engine::RefPtr<engine::Sprite> m_mapView;    // "img_MapView"
    engine::RefPtr<engine::LabelTTF> m_maxSize;  // "lab_MaxExpandHome"
    engine::RefPtr<engine::LabelTTF> m_reward;   // "lab_AddWineReward"
    engine::RefPtr<engine::LabelTTF> m_guests;   // "m_guestLabel", left as the layout has it
    engine::RefPtr<engine::LabelTTF> m_level;    // "lab_LV"
    engine::RefPtr<engine::LabelTTF> m_luxury;   // "lab_Luxious"
    engine::RefPtr<engine::LabelTTF> m_coins;    // "lab_CoinsNeed"
    engine::RefPtr<engine::Sprite> m_mapName;    // "img_MapName"
    int m_highest = kHighestLevel;
    int m_current = 0;
    int m_shown = 0;
    engine::RefPtr<engine::Array> m_rows;  // SceneConfig rows in table order
};

class ViewMovingHouseLoader
    : public engine::ClassLoader<ViewMovingHouseLoader, ViewMovingHouse, engine::LayerLoader> {};
