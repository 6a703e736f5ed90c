// The month's sign-in window in the shared frame, with its today and total pages; opened from the main screen's check-in button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class Sprite;
}  // namespace engine

// Read from "evt_LoginReward.ccbi" (layout class "EventLoginRewardLayer"). "lay_Content" holds the current
// page: the today page (tag 1000, "evt_LoginReward_Today.ccbi") or the total page (tag 1001,
// "evt_LoginReward_Total.ccbi"). A sign-in or fill-in that went through refreshes the today page, a claim
// the total page.
class LoginRewardMainWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "evt_LoginReward.ccbi";
    static constexpr const char* kClassName = "EventLoginRewardLayer";
    static constexpr int kToday = 1;
    static constexpr int kTotal = 2;
    static constexpr int kTodayTag = 1000;
    static constexpr int kTotalTag = 1001;

    LoginRewardMainWin();
    ~LoginRewardMainWin() override;
    static LoginRewardMainWin* create();

    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the page (kToday or kTotal), reading it when it is not there yet, and the month's head.
    void initRewardMain(int page);
    void visitlater_callback(engine::Ref* sender);
    void getit_callback(engine::Ref* sender);
    void on_btn_TodayReward(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_TotalReward(engine::Ref* sender, engine::ControlEvent event);

    int getPage() const { return m_page; }
    engine::Layer* getContent() const { return m_content.get(); }
    engine::LabelTTF* getLoginTimes() const { return m_loginTimes.get(); }
    engine::Sprite* getMonth() const { return m_month.get(); }
    engine::ControlButton* getTodayButton() const { return m_todayButton.get(); }
    engine::ControlButton* getTotalButton() const { return m_totalButton.get(); }

private:
    void switchTo(int page);

    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<engine::Sprite> m_month;
    engine::RefPtr<engine::LabelTTF> m_loginTimes;
    engine::RefPtr<engine::ControlButton> m_todayButton;
    engine::RefPtr<engine::ControlButton> m_totalButton;
    int m_page = 0;
};

class LoginRewardMainWinLoader
    : public engine::ClassLoader<LoginRewardMainWinLoader, LoginRewardMainWin, engine::LayerLoader> {};
