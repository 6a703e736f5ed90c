// The tabbed form of the older mailbox; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ControlButton.h"
#include "mail/MailTabs.h"
#include "shell/hub/BaseWin.h"

// Each tab is a layout of its own, read afresh on every switch and added as the tab content. Nothing in
// the game opens this mailbox: it has no loader.
class EmailRootWin : public BaseWin, public engine::NodeLoaderListener, public MailTabs {
public:
    static constexpr const char* kLettersFile = "frm_MailScrollViewLetter.ccbi";
    static constexpr const char* kMessageFile = "frm_MailScrollViewMessage.ccbi";
    static constexpr const char* kSystemFile = "frm_MailScrollViewSystem.ccbi";

    EmailRootWin();  // selects help page 10 of the shared frame
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    // Takes the help button off the shared frame.
    void onExit() override;

    void on_btn_Mail(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Message(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_System(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Loads "wujianicon.plist" and selects the letters tab.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};
