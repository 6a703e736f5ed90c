// The older mailboxes' conversation with one friend, shown as the shared frame's content.
#include "mail/EmailMsgTextWin.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "mail/EmailMsgContentWin.h"
#include "mail/MailListLayout.h"
#include "mail/MailNotifications.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/SocialLogic.h"

// Shows the messages exchanged with one friend and rebuilds them whenever a kOpenMsg notification
// brings an array. The caller sets the friend with initInfo first, then calls requstCreateContent,
// which asks SocialLogic for that friend's messages. createContentCallback turns the array into
// rows in the scroll view. The observer is registered for the whole life of the object, from
// constructor to destructor.
EmailMsgTextWin::EmailMsgTextWin() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(EmailMsgTextWin::createContentCallback), MailNotifications::kOpenMsg, nullptr);
}

// The registration holds a callback on this object, so it must end with it.
EmailMsgTextWin::~EmailMsgTextWin() { engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenMsg); }

EmailMsgTextWin* EmailMsgTextWin::create() { return engine::createAutoreleased<EmailMsgTextWin>(); }

engine::SEL_CCControlHandler EmailMsgTextWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCheckBtnClicked", cccontrol_selector(EmailMsgTextWin::onCheckBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(EmailMsgTextWin::onCloseBtnClicked)}});
}

bool EmailMsgTextWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_LetterArea", m_scroll), memberName, node);
}

void EmailMsgTextWin::initInfo(Neighbor* person) { m_friend = person; }

void EmailMsgTextWin::requstCreateContent() {
    // Without a friend nothing is requested, so initInfo has to come first.
    if (m_friend) SocialLogic::create()->getAllMsg(m_friend->id);
}

void EmailMsgTextWin::createContentCallback(engine::Ref* object) {
    auto* messages = dynamic_cast<engine::Array*>(object);
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    // Checked before anything is cleared: an object that is not an array leaves the rows already
    // shown in place.
    if (!messages || !container) return;
    // The row list is emptied along with the container's children, so old rows don't mix with the
    // new array.
    m_mailRows.clear();
    container->removeAllChildrenWithCleanup(true);
    m_mailRows.show(m_scroll.get(), messages, kRowsPerView, [this](engine::Node* content, int, engine::Ref* item) -> engine::Node* {
        auto* row = MailRows::open<EmailMsgContentWin, EmailMsgContentWinLoader>(content);
        // Each row gets the friend as well as the message; an item that is not a dictionary
        // reaches initInfo as null.
        if (row) row->initInfo(dynamic_cast<engine::Dictionary*>(item), m_friend.get());
        return row;
    });
}

// The friend's card over the club, without its add-friend button; it shows this view again when it closes.
void EmailMsgTextWin::onCheckBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_friend) FriendsBaseInfoLayer::openFor(m_friend.get(), this, false);
}

void EmailMsgTextWin::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }
