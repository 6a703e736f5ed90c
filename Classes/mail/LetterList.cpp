// The letters tabs' shared list and listening.
#include "mail/LetterList.h"

#include <utility>

#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "mail/Email_letters_accept.h"
#include "mail/MailNotifications.h"

// The owner is the key the observers are registered under, while the tab is the object they call.
// The tab is captured as a plain pointer, so unlisten has to run before it is destroyed.
// EMAIL_LETTERS_ACCEPT reaches the tab with a null letter, so its email_letters_accept must cope
// with that.
void LetterList::listen(engine::Ref* owner, Email_letters_accept* tab, std::function<void()> deletedAll) {
    PlayerLogic::create()->setEmail_letters_accept(tab);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(owner, "EMAIL_LETTERS_ACCEPT", [tab](engine::Ref*) { tab->email_letters_accept(nullptr); });
    center->addObserver(owner, "OPEN_MSG_EMAIL", [tab](engine::Ref*) { tab->email_start(); });
    center->addObserver(owner, MailNotifications::kDeleteAllEmailSuccess,
                        [deletedAll = std::move(deletedAll)](engine::Ref*) { deletedAll(); });
}

// Needs the same owner that was given to listen, since observers are removed by owner and name.
void LetterList::unlisten(engine::Ref* owner, Email_letters_accept* tab) {
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : {"EMAIL_LETTERS_ACCEPT", "OPEN_MSG_EMAIL", MailNotifications::kCloseEmailUi,
                             MailNotifications::kDeleteAllEmailSuccess})
        center->removeObserver(owner, name);
    PlayerLogic* players = PlayerLogic::create();
    if (players->getEmail_letters_accept() == tab) players->setEmail_letters_accept(nullptr);
}

void LetterList::showDelete(bool shown) const {
    if (!deleteButton) return;
    deleteButton->setEnabled(shown);
    deleteButton->setVisible(shown);
}

// The row keeper is cleared before the container, so it does not keep rows whose nodes are being
// removed.
void LetterList::removeRows() {
    rows.clear();
    engine::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
}

// The result tells the caller whether there was anything to clear. When it is false, the delete
// button is left as it was.
bool LetterList::clearDeleted() {
    engine::Node* container = scroll ? scroll->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return false;
    showDelete(false);
    removeRows();
    return true;
}
