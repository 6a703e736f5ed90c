// The consecutive-login rewards window: fifteen day cells on three pages; nothing on the live road opens it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class LoginRewardConfig;
class PagedScrollLayer;

// Read from "denglu_jiangli_bg.ccbi" (layout class "UILoginRewardsBgLayer") onto the running scene; modal
// (priority 1, swallowing). While it is on screen the hub's login-rewards flag keeps the club's broken
// furniture from answering taps. The cells come from the login-reward rows, five to a page; a table of
// fewer than 15 rows leaves the missing cells out.
class UILoginRewardsBgLayer : public BaseWin {
public:
    static constexpr int kCellsPerPage = 5;
    static constexpr int kCells = 15;
    static constexpr int kTouchPriority = 1;

    static UILoginRewardsBgLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onEnter() override;
    void onExit() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void createCell();
    // The milestone's picture from its row.
    void setFlag(const LoginRewardConfig* row);
    void onReceiveRewardsBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    // Days left to the next milestone (5, 10 or 15) for a login-day count.
    static int daysToMilestone(int loginDays);

    PagedScrollLayer* getPager() const { return m_pager; }
    engine::ControlButton* getReceiveButton() const { return m_receive.get(); }
    engine::LabelTTF* getDayLabel() const { return m_day.get(); }
    engine::LabelTTF* getLastDayLabel() const { return m_lastDay.get(); }
    engine::Sprite* getVipLevel() const { return m_vipLevel.get(); }
    engine::Sprite* getVipReward() const { return m_vipReward.get(); }
    engine::Sprite* getVipBack() const { return m_vipBack.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

private:
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::Sprite> m_vipBack;
    engine::RefPtr<engine::Sprite> m_vipLevel;
    engine::RefPtr<engine::Sprite> m_vipReward;
    engine::RefPtr<engine::LabelTTF> m_day;
    engine::RefPtr<engine::ControlButton> m_receive;
    engine::RefPtr<engine::ControlButton> m_close;
    engine::RefPtr<engine::LabelTTF> m_lastDay;
    PagedScrollLayer* m_pager = nullptr;  // a child of the window
};

class UILoginRewardsBgLayerLoader
    : public engine::ClassLoader<UILoginRewardsBgLayerLoader, UILoginRewardsBgLayer, engine::LayerLoader> {};
