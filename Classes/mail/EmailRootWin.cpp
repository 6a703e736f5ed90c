// The tabbed form of the older mailbox: letters, messages and system mail.
#include "mail/EmailRootWin.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SpriteFrameCache.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailLettersWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailMsgWin.h"
#include "mail/EmailSystemWin.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "shell/util/EngineUtility.h"
#include "social/SocialLogic.h"

EmailRootWin::EmailRootWin() {
    RootWin::selectHelpPage(10);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
}

EmailRootWin::~EmailRootWin() {
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("zb_icon");
    EngineUtility::removeCacheForPng("ck_001");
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
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Mail", cccontrol_selector(EmailRootWin::on_btn_Mail)},
                       {"on_btn_Message", cccontrol_selector(EmailRootWin::on_btn_Message)},
                       {"on_btn_System", cccontrol_selector(EmailRootWin::on_btn_System)}});
}

bool EmailRootWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("btn_Mail", m_mail).add("btn_Message", m_message).add("btn_System", m_system), memberName,
        node);
}

void EmailRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    clearSelection();
    setButton(0, m_mail.get());
}

void EmailRootWin::createLetters() {
    readTab(kLettersFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(EmailLettersCellWin::kClassName, EmailLettersCellWinLoader::loader());
        library->registerNodeLoader(EmailLettersWin::kClassName, EmailLettersWinLoader::loader());
    });
}

void EmailRootWin::createMessage() {
    readTab(kMessageFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(EmailMsgCellWin::kClassName, EmailMsgCellWinLoader::loader());
        library->registerNodeLoader(EmailMsgWin::kClassName, EmailMsgWinLoader::loader());
    });
}

void EmailRootWin::createBlacklist() {
    readTab(kSystemFile, [](engine::NodeLoaderLibrary* library) {
        library->registerNodeLoader(EmailSystemWin::kClassName, EmailSystemWinLoader::loader());
    });
}

void EmailRootWin::on_btn_Mail(engine::Ref*, engine::ControlEvent) { setButton(0, m_mail.get()); }
void EmailRootWin::on_btn_Message(engine::Ref*, engine::ControlEvent) { setButton(1, m_message.get()); }

void EmailRootWin::on_btn_System(engine::Ref*, engine::ControlEvent) {
    setButton(2, m_system.get());
    SocialLogic::create()->loadSystemMsgs();
}
