// The tab strip both mailboxes share.
#include "mail/MailTabs.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/util/EngineUtility.h"
#include "social/SocialLogic.h"

// Swaps one tab's content for another inside the mailbox window. setButton records the tab number,
// moves the selection to the new button, removes the old content and has createNode read the
// layout for m_tab. The buttons come from the table of bindButtons, which must be applied before
// openLetters or showTab uses them.
MailTabs::~MailTabs() {
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("zb_icon");
    EngineUtility::removeCacheForPng("ck_001");
}

void MailTabs::setButton(int tab, engine::ControlButton* button) {
    m_tab = tab;
    GlobalDrawing::setDisableButton(m_selected.get(), button);
    m_selected = button;
    removeNode();
    createNode();
}

// A number other than 0, 1 or 2 leaves the window without tab content.
void MailTabs::createNode() {
    if (m_tab == 0) createLetters();
    if (m_tab == 1) createMessage();
    if (m_tab == 2) createBlacklist();
}

void MailTabs::removeNode() {
    if (m_content) m_content->removeFromParentAndCleanup(true);
    m_content = nullptr;
}

MemberBindings MailTabs::bindButtons(const ButtonNames& names) {
    MemberBindings table;
    table.add(names.letters, m_buttons[0]).add(names.message, m_buttons[1]).add(names.system, m_buttons[2]);
    return table;
}

void MailTabs::openLetters() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("wujianicon.plist");
    m_selected = nullptr;
    setButton(0, m_buttons[0].get());
}

void MailTabs::showTab(int tab) {
    setButton(tab, m_buttons[tab].get());
    // Asked for after setButton, so the tab's content is already built when the request goes out.
    if (tab == 2) SocialLogic::create()->loadSystemMsgs();
}

void MailTabs::readTab(const Tab& tab) {
    // The strip is no node itself; the cast finds the window that inherits both.
    auto* window = dynamic_cast<engine::Node*>(this);
    if (!window) return;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    tab.registerLoaders(library);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(tab.file, window);
    if (!root) return;
    m_content = root;
    window->addChild(root);
}
