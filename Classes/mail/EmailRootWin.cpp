// The tabbed form of the older mailbox: letters, messages and system mail.
#include "mail/EmailRootWin.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailLettersWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailMsgWin.h"
#include "mail/EmailSystemWin.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"
#include "shell/hub/RootWin.h"

// Switches one mailbox between three tabs, each with its own layout file and a function that
// registers the loaders for it. MailTabs receives these three entries in the constructor, and the
// button handlers pick one by its position. Once the layout is loaded, onNodeLoaded opens the
// letters. The help page chosen on construction is given up again in onExit.
EmailRootWin::EmailRootWin()
    : MailTabs({{{kLettersFile,
                  [](engine::NodeLoaderLibrary* library) {
                      // The row's loader is registered beside the tab's, under the class name its
                      // layout file uses.
                      library->registerNodeLoader(EmailLettersCellWin::kClassName, EmailLettersCellWinLoader::loader());
                      library->registerNodeLoader(EmailLettersWin::kClassName, EmailLettersWinLoader::loader());
                  }},
                 {kMessageFile,
                  [](engine::NodeLoaderLibrary* library) {
                      library->registerNodeLoader(EmailMsgCellWin::kClassName, EmailMsgCellWinLoader::loader());
                      library->registerNodeLoader(EmailMsgWin::kClassName, EmailMsgWinLoader::loader());
                  }},
                 {kSystemFile, [](engine::NodeLoaderLibrary* library) {
                      library->registerNodeLoader(EmailSystemWin::kClassName, EmailSystemWinLoader::loader());
                  }}}}) {
    RootWin::selectHelpPage(10);
    // The frame may be absent, in which case no animation is replayed.
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
}

bool EmailRootWin::init() {
    if (!engine::Layer::init()) return false;
    // Claims every touch at priority 1 without swallowing it, so the tab under it still takes it.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(1);
    setTouchSwallow(false);
    setTouchEnabled(true);
    return true;
}

void EmailRootWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

engine::SEL_CCControlHandler EmailRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    // Names and handlers are matched by position, so both lists must keep the same order.
    return NamedHandlers::resolve<EmailRootWin>(
        selectorName, {}, {"on_btn_Mail", "on_btn_Message", "on_btn_System"},
        {&EmailRootWin::on_btn_Mail, &EmailRootWin::on_btn_Message, &EmailRootWin::on_btn_System});
}

bool EmailRootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(bindButtons({"btn_Mail", "btn_Message", "btn_System"}), memberName, node);
}

void EmailRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) { openLetters(); }

// The numbers 0, 1 and 2 follow the order of the entries in the constructor and of the buttons in
// bindButtons. Reordering the tabs means changing all three places.
void EmailRootWin::on_btn_Mail(engine::Ref*, engine::ControlEvent) { showTab(0); }
void EmailRootWin::on_btn_Message(engine::Ref*, engine::ControlEvent) { showTab(1); }
void EmailRootWin::on_btn_System(engine::Ref*, engine::ControlEvent) { showTab(2); }
