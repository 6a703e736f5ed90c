// What both mailboxes' letters tabs share: the list and its rows, the delete-all button, and hearing of letters.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "mail/MailRows.h"

class Email_letters_accept;

class LetterList {
public:
    // The tab takes the player logic's letter slot and hears "EMAIL_LETTERS_ACCEPT", "OPEN_MSG_EMAIL" and
    // the deletion of all letters, which calls deletedAll.
    static void listen(engine::Ref* owner, Email_letters_accept* tab, std::function<void()> deletedAll);
    // Forgets the names listen heard and the mailbox's close; lets the slot go only while the tab still holds
    // it, as another mailbox may have taken the one slot since.
    static void unlisten(engine::Ref* owner, Email_letters_accept* tab);

    void showDelete(bool shown) const;
    // Drops the rows and the list's nodes.
    void removeRows();
    // After all letters were deleted: the button and the rows go; nothing when the list shows no row.
    bool clearDeleted();

    engine::RefPtr<engine::ScrollView> scroll;
    MailRows rows;  // the list's rows near the view
    engine::RefPtr<engine::ControlButton> deleteButton;
};
