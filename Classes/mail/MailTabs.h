// The tab strip both mailboxes share: one tab's layout at a time, read afresh on every switch.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

namespace engine {
class NodeLoaderLibrary;
}

// A mailbox window takes this beside its layer base; tab 0 is the letters, 1 the messages, 2 the system mail.
class MailTabs {
public:
    virtual ~MailTabs() = default;

    // The tab and its button become the selected ones (the last button enabled again); the tab is read afresh.
    void setButton(int tab, engine::ControlButton* button);
    void createNode();
    void removeNode();
    virtual void createLetters() = 0;
    virtual void createMessage() = 0;
    virtual void createBlacklist() = 0;

    int getTab() const { return m_tab; }
    engine::Node* getTabContent() const { return m_content.get(); }

protected:
    // No tab button is selected yet: the next selection disables its button only.
    void clearSelection() { m_selected = nullptr; }
    // Reads a tab's layout with the loaders it needs and adds it to the window as the tab content.
    void readTab(const char* file, void (*registerLoaders)(engine::NodeLoaderLibrary*));

private:
    engine::RefPtr<engine::ControlButton> m_selected;
    engine::RefPtr<engine::Node> m_content;
    int m_tab = 0;
};
