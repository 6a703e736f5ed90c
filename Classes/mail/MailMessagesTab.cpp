// The base of both mailboxes' messages tabs.
#include "mail/MailMessagesTab.h"

#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "social/SocialLogic.h"

// Ties the tab to one notification for its whole life: the observer added on construction goes on
// destruction. A friend list passes from the notification to the subclass's createMsgCallback, and
// requstCreateMsg only sends the request.
MailMessagesTab::MailMessagesTab() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(MailMessagesTab::createMsgCallback),
                                                           MailNotifications::kOpenMsgNeighbor, nullptr);
}

MailMessagesTab::~MailMessagesTab() {
    engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenMsgNeighbor);
}

bool MailMessagesTab::init() { return initWithTouches(); }

void MailMessagesTab::requstCreateMsg() { SocialLogic::create()->getBoradNei(); }
