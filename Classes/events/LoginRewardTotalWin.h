// The total page of the sign-in window: up to five cumulative rewards with their claim buttons.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Layer;
}

class SigninInfo;

// Read from "evt_LoginReward_Total.ccbi" (layout class "EventLoginRewardTotalContentLayer"). "lay_Content"
// holds 5 cells tagged 1 to 5, each with three reward slots (layers tagged 1 to 3, each holding a picture,
// tag 3, and a count label, tag 5) and the claim button (tag 4).
class LoginRewardTotalWin : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "evt_LoginReward_Total.ccbi";
    static constexpr const char* kClassName = "EventLoginRewardTotalContentLayer";
    static constexpr int kCells = 5;
    static constexpr int kSlots = 3;
    static constexpr int kPictureTag = 3;
    static constexpr int kCountTag = 5;
    static constexpr int kButtonTag = 4;

    static LoginRewardTotalWin* create();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void setTotalInfo(SigninInfo* info);
    // Claims the reward of the cell the button lies in.
    void on_btn_GetIt(engine::Ref* sender, engine::ControlEvent event);

    engine::Layer* getContent() const { return m_content.get(); }

private:
    engine::RefPtr<engine::Layer> m_content;
    engine::RefPtr<SigninInfo> m_info;
};

class LoginRewardTotalWinLoader
    : public engine::ClassLoader<LoginRewardTotalWinLoader, LoginRewardTotalWin, engine::LayerLoader> {};
