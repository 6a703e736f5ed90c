// The tab strip both mailboxes share.
#include "mail/MailTabs.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "shell/hub/GlobalDrawing.h"

void MailTabs::setButton(int tab, engine::ControlButton* button) {
    m_tab = tab;
    GlobalDrawing::setDisableButton(m_selected.get(), button);
    m_selected = button;
    removeNode();
    createNode();
}

void MailTabs::createNode() {
    if (m_tab == 0) createLetters();
    if (m_tab == 1) createMessage();
    if (m_tab == 2) createBlacklist();
}

void MailTabs::removeNode() {
    if (m_content) m_content->removeFromParentAndCleanup(true);
    m_content = nullptr;
}

void MailTabs::readTab(const char* file, void (*registerLoaders)(engine::NodeLoaderLibrary*)) {
    auto* window = dynamic_cast<engine::Node*>(this);
    if (!window) return;
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    registerLoaders(library);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(file, window);
    if (!root) return;
    m_content = root;
    window->addChild(root);
}
