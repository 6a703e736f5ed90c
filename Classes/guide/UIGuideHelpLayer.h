// The guides' small help popup with one confirm button that closes it; opened by nothing in the game.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/BaseWin.h"

// Read from "xinshou_help.ccbi" (class "UIGuideHelpLayer", a name of our choosing). It binds no members.
// Main thread only.
class UIGuideHelpLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "xinshou_help.ccbi";
    static constexpr const char* kClassName = "UIGuideHelpLayer";

    static UIGuideHelpLayer* create();
    bool init() override;
    // Its touches come on once it is on stage: one at a time, every one claimed, so the popup is modal; its
    // confirm button, registered after it at its priority, is asked first.
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    virtual void ccTouchEnd(engine::Touch*, engine::Event*) {}

    void onOkClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    std::vector<engine::RefPtr<engine::ControlButton>> m_buttons;
};

class UIGuideHelpLayerLoader
    : public engine::ClassLoader<UIGuideHelpLayerLoader, UIGuideHelpLayer, engine::LayerLoader> {};
