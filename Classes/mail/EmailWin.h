// The older mailbox: letters, messages and system mail; opened from the feature menu's mail button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/Email_letters_accept.h"
#include "mail/MailRows.h"
#include "mail/SystemMailList.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class Array;
}

// Read from "frm_MailLetter.ccbi" (layout class "MailLayer") as the shared frame's content. One list
// serves the three tabs; each arrival of a list replaces the rows shown. The window is the letter
// listener from its first letters tab on and clears the slot on destruction only while it still holds it.
class EmailWin : public TemplateWin, public Email_letters_accept, public SystemMailList {
public:
    static constexpr const char* kLayoutFile = "frm_MailLetter.ccbi";
    static constexpr const char* kClassName = "MailLayer";
    static constexpr int kHelpPage = 10;

    EmailWin();  // selects help page 10 of the shared frame
    ~EmailWin() override;
    static EmailWin* create();
    // Claims every touch at priority 1 without swallowing it.
    void registerWithTouchDispatcher() override { registerTargeted(1, false); }

    // The first entry selects the letters tab; the list notifications are observed from then on.
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;

    void setButton(int tab, engine::ControlButton* button);
    // Empties the list and asks for the current tab's list.
    void createNode();
    void removeNode();
    void createLetters();
    void email_letters_accept(NeighborRequest* request) override;
    void email_start() override;
    // "OPEN_MSG_NEIGHBOR" (array of Neighbor).
    void createMessage(engine::Ref* friends);
    // "OPEN_SYSTEM_MSG" (array of SystemMsg).
    void createBlacklist(engine::Ref* mails);
    // "DELETE_ALL_EMAIL_SUCCESS".
    void deleteAllEmailSuccessCallback(engine::Ref* object);
    // A system row answered its mail: the system mail is asked for again.
    void systemMailAnswered() override;

    void onLettersBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMessageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSystemBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void OnStepDeleteClicked(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    int getRowCount() const { return m_rows; }
    engine::ScrollView* getScrollView() const { return m_scroll.get(); }
    engine::ControlButton* getDeleteButton() const { return m_delete.get(); }
    engine::Sprite* getDownTag() const { return m_downTag.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Keeps the rows laid out; a list longer than the view scrolls and shows the mark.
    void layOut(int n);
    void showDelete(bool shown);
    void createLetterCell();
    void createMsgCell(engine::Array* friends);
    void createSystemCell(engine::Array* mails);

    engine::RefPtr<engine::ControlButton> m_mail, m_message, m_system, m_delete, m_selected;
    engine::RefPtr<engine::ScrollView> m_scroll;
    MailRows m_mailRows;  // the list's rows near the view
    engine::RefPtr<engine::Sprite> m_downTag;
    int m_tab = -1;
    int m_rows = 0;
    bool m_observing = false;
};

class EmailWinLoader : public engine::ClassLoader<EmailWinLoader, EmailWin, engine::LayerLoader> {};
