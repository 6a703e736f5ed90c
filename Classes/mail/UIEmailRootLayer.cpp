// The newer mailbox: letters, messages and system mail under three tabs.
#include "mail/UIEmailRootLayer.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "mail/UIEmailLettersCellLayer.h"
#include "mail/UIEmailLettersLayer.h"
#include "mail/UIEmailMsgBgLayer.h"
#include "mail/UIEmailMsgCellLayer.h"
#include "mail/UIEmailSystemBgLayer.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"

// Holds the mailbox's three tabs under one modal window. The constructor gives MailTabs a layout
// file and a loader registration for each tab, and the button handlers choose a tab by its
// position in that list, 0 to 2. Entering opens the letters tab and then sets
// UIEmailLettersLayer::m_bOnce; closing clears it. So the letters are requested on the first
// showing, and a later return to their tab within the same opening uses those in memory.
UIEmailRootLayer::UIEmailRootLayer()
    : MailTabs({{{UIEmailLettersLayer::kLayoutFile,
                  [](engine::NodeLoaderLibrary* library) {
                      // The layout reader finds a custom class by its name in this library, so the
                      // names must be registered before a layout using them is read.
                      library->registerNodeLoader(UIEmailLettersCellLayer::kClassName,
                                                  UIEmailLettersCellLayerLoader::loader());
                      library->registerNodeLoader(UIEmailLettersLayer::kClassName, UIEmailLettersLayerLoader::loader());
                  }},
                 {UIEmailMsgBgLayer::kLayoutFile,
                  [](engine::NodeLoaderLibrary* library) {
                      library->registerNodeLoader(UIEmailMsgCellLayer::kClassName, UIEmailMsgCellLayerLoader::loader());
                      library->registerNodeLoader(UIEmailMsgBgLayer::kClassName, UIEmailMsgBgLayerLoader::loader());
                  }},
                 {UIEmailSystemBgLayer::kLayoutFile, [](engine::NodeLoaderLibrary* library) {
                      // Only the tab's own class is registered here; UIEmailSystemBgLayer names
                      // the loaders of its two row classes itself when it builds rows.
                      library->registerNodeLoader(UIEmailSystemBgLayer::kClassName,
                                                  UIEmailSystemBgLayerLoader::loader());
                  }}}}) {}

UIEmailRootLayer* UIEmailRootLayer::create() { return engine::createAutoreleased<UIEmailRootLayer>(); }

engine::SEL_CCControlHandler UIEmailRootLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return NamedHandlers::resolve<UIEmailRootLayer>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UIEmailRootLayer::onCloseBtnClicked)}},
        {"onLettersBtnClicked", "onMessageBtnClicked", "onBlacklistBtnClicked"},
        {&UIEmailRootLayer::onLettersBtnClicked, &UIEmailRootLayer::onMessageBtnClicked,
         &UIEmailRootLayer::onBlacklistBtnClicked});
}

bool UIEmailRootLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    // Listed in the constructor's tab order: letters, messages, system mail.
    return BIND_MEMBERS(bindButtons({"m_pLettersBtn", "m_pMessageBtn", "m_pBlackListBtn"}), memberName, node);
}

void UIEmailRootLayer::onEnter() {
    TemplateWin::onEnter();
    openLetters();
    // Must follow openLetters: the letters tab reads the flag as it enters, and if it were already
    // true the tab would build rows from memory without asking for the letters.
    UIEmailLettersLayer::m_bOnce = true;
}

void UIEmailRootLayer::onLettersBtnClicked(engine::Ref*, engine::ControlEvent) { showTab(0); }
void UIEmailRootLayer::onMessageBtnClicked(engine::Ref*, engine::ControlEvent) { showTab(1); }
// Position 2 is the system-mail tab, despite the handler's name.
void UIEmailRootLayer::onBlacklistBtnClicked(engine::Ref*, engine::ControlEvent) { showTab(2); }

void UIEmailRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    UIEmailLettersLayer::m_bOnce = false;
    // Held: the tab that asked for the close is among the children going.
    engine::RefPtr<engine::Node> keep(this);
    // Without a parent there is nothing to leave, but the flag has been cleared all the same.
    if (getParent()) removeFromParentAndCleanup(true);
}
