// The premises browser: the next premises and what moving there needs; opened from the club map's premises button.
#pragma once

#include "club/PremisesBrowser.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Sprite;
}  // namespace engine

// Opened from "frm_ChangeHome.ccbi" (layout class "ChangeHomeLayer"). It swallows every touch at
// priority 1 so that the map does not move under it.
class ViewMovingHouse : public BaseWin {
public:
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

    int getShownLevel() const { return m_premises.shown; }
    int getHighestLevel() const { return m_premises.highest; }
    engine::ControlButton* getGoButton() const { return m_premises.go.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_premises.level.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_premises.luxury.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_premises.coins.get(); }
    engine::LabelTTF* getMaxSizeLabel() const { return m_premises.size.get(); }
    engine::LabelTTF* getRewardLabel() const { return m_premises.income.get(); }

private:
    void showLevel(int level);

    PremisesBrowser m_premises;
    engine::RefPtr<engine::Sprite> m_mapView;  // "img_MapView"
    engine::RefPtr<engine::Sprite> m_mapName;  // "img_MapName"
};

class ViewMovingHouseLoader : public engine::ClassLoader<ViewMovingHouseLoader, ViewMovingHouse, engine::LayerLoader> {
};
