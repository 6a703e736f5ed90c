// One message of the older mailboxes' conversation: the player's own on the left, the friend's on the right.
#include "mail/EmailMsgContentWin.h"

namespace {

const MailBubbleLayout kBubbles{"lay_Content_Left",
                                "lay_Content_Right",
                                EmailMsgContentWin::kHeadTag,
                                {{{MailBubbleLayout::kInBubble, EmailMsgContentWin::kTextTag, "msg"}}},
                                true};

}  // namespace

EmailMsgContentWin::EmailMsgContentWin() : MailBubbleRow(kBubbles) {}

EmailMsgContentWin* EmailMsgContentWin::create() { return engine::createAutoreleased<EmailMsgContentWin>(); }
