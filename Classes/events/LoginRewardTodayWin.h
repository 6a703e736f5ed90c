// The today page of the sign-in window: the month's day cells, the fill-in count and the fill-in button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class LabelTTF;
class Layer;
}  // namespace engine

class SigninInfo;

// Read from "evt_LoginReward_Today.ccbi" (layout class "EventLoginRewardTodayContentLayer"). "lay_DayContent"
// holds 31 day cells tagged 1 to 31, each with the nine-patch (tag 1), the reward picture (tag 3), the state
// mark (tag 4), the count label (tag 5) and the background (tag 496, replaced by the code). Showing the page
// signs in when today is not signed yet; the fill-in confirmation posts "ctc_signin_visitlater_callback".
class LoginRewardTodayWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "evt_LoginReward_Today.ccbi";
    static constexpr const char* kClassName = "EventLoginRewardTodayContentLayer";
    static constexpr const char* kFillConfirmed = "ctc_signin_visitlater_callback";
    static constexpr int kCells = 31;
    static constexpr int kFrameTag = 1;
    static constexpr int kPictureTag = 3;
    static constexpr int kMarkTag = 4;
    static constexpr int kCountTag = 5;
    static constexpr int kBackTag = 496;

    LoginRewardTodayWin();
    ~LoginRewardTodayWin() override;
    static LoginRewardTodayWin* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Fills the cells and the count from the record (nothing without one).
    void setTodayInfo(SigninInfo* info);
    void on_btn_VisitLater(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_visitLater_callback(engine::Ref* sender);

    engine::Layer* getDayContent() const { return m_days.get(); }
    engine::LabelTTF* getChanceCount() const { return m_chances.get(); }

private:
    engine::RefPtr<engine::Layer> m_days;
    engine::RefPtr<engine::LabelTTF> m_chances;
    engine::RefPtr<SigninInfo> m_info;
};

class LoginRewardTodayWinLoader
    : public engine::ClassLoader<LoginRewardTodayWinLoader, LoginRewardTodayWin, engine::LayerLoader> {};
