// The tab strip both mailboxes share: one tab's layout at a time, read afresh on every switch.
#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class NodeLoaderLibrary;
}

// A mailbox window takes this beside its layer base; tab 0 is the letters, 1 the messages, 2 the system mail.
// The tab buttons' sheets are let go with the window.
class MailTabs {
public:
    // A tab's layout and the loaders it is read with.
    struct Tab {
        const char* file;
        void (*registerLoaders)(engine::NodeLoaderLibrary*);
    };
    // The layout names of the three tab buttons.
    struct ButtonNames {
        const char *letters, *message, *system;
    };

    virtual ~MailTabs();

    // The tab and its button become the selected ones (the last button enabled again); the tab is read afresh.
    void setButton(int tab, engine::ControlButton* button);
    void createNode();
    void removeNode();
    void createLetters() { readTab(m_tabs[0]); }
    void createMessage() { readTab(m_tabs[1]); }
    void createBlacklist() { readTab(m_tabs[2]); }

    int getTab() const { return m_tab; }
    engine::Node* getTabContent() const { return m_content.get(); }

protected:
    explicit MailTabs(const std::array<Tab, 3>& tabs) : m_tabs(tabs) {}

    MemberBindings bindButtons(const ButtonNames& names);
    // Loads "wujianicon.plist" and selects the letters tab, no tab button selected before.
    void openLetters();
    // A tab button was pressed: its tab shows, and the system mail is asked for again.
    void showTab(int tab);

private:
    // Reads a tab's layout with the loaders it needs and adds it to the window as the tab content.
    void readTab(const Tab& tab);

    std::array<Tab, 3> m_tabs;
    std::array<engine::RefPtr<engine::ControlButton>, 3> m_buttons;
    engine::RefPtr<engine::ControlButton> m_selected;
    engine::RefPtr<engine::Node> m_content;
    int m_tab = 0;
};
