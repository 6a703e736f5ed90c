// The newer mailbox: letters, messages and system mail under three tabs; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/ControlButton.h"
#include "mail/MailTabs.h"
#include "shell/hub/TemplateWin.h"

// Read from "email_root.ccbi" (layout class "UIEmailRootLayer") over the club. Each tab is a layout of
// its own, read afresh on every switch and added as the tab content.
class UIEmailRootLayer : public TemplateWin, public MailTabs {
public:
    static constexpr const char* kLayoutFile = "email_root.ccbi";
    static constexpr const char* kClassName = "UIEmailRootLayer";

    UIEmailRootLayer();
    static UIEmailRootLayer* create();
    // Swallows touches at priority 1: the club below takes none while it is up.
    void registerWithTouchDispatcher() override { registerAsModal(1); }
    // Selects the letters tab, then marks the letters loaded for this opening.
    void onEnter() override;

    void onLettersBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMessageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBlacklistBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Leaves the club scene; the next opening loads the letters again.
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
};

class UIEmailRootLayerLoader
    : public engine::ClassLoader<UIEmailRootLayerLoader, UIEmailRootLayer, engine::LayerLoader> {};
