// The thread's request, its bubbles and the two buttons both mailboxes' conversations share.
#include "mail/MailThreadWin.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "shell/hub/MemberBindings.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/SocialLogic.h"

// Shows a conversation from request to bubbles. requstCreateContent asks for the friend's
// messages, the notification brings them to createContentCallback, and MailRows calls the
// subclass's bubble for each row it builds. The scroll view and friend must be set first: without
// a friend nothing is requested, and without a scroll view an arrival is ignored.
MailThreadWin::MailThreadWin() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(MailThreadWin::createContentCallback), MailNotifications::kOpenMsg, nullptr);
}

MailThreadWin::~MailThreadWin() {
    engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenMsg);
}

engine::SEL_CCControlHandler MailThreadWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCheckBtnClicked", cccontrol_selector(MailThreadWin::onCheckBtnClicked)},
                       {"onCloseBtnClicked", cccontrol_selector(MailThreadWin::onCloseBtnClicked)}});
}

void MailThreadWin::requstCreateContent() {
    if (m_friend) SocialLogic::create()->getAllMsg(m_friend->id);
}

void MailThreadWin::createContentCallback(engine::Ref* object) {
    auto* messages = dynamic_cast<engine::Array*>(object);
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!messages || !container) return;
    // An object that is no array has returned by now, so the old bubbles stay in that case. The
    // row list lets go of its rows before the container is emptied of whatever else it holds.
    m_mailRows.clear();
    container->removeAllChildrenWithCleanup(true);
    // An item that is no dictionary reaches bubble as null, so each subclass has to cope with
    // that.
    m_mailRows.show(m_scroll.get(), messages, kRowsPerView, [this](MailRows& shown, int, engine::Ref* item) {
        return bubble(shown, dynamic_cast<engine::Dictionary*>(item));
    });
}

// The friend's card over the club, without its add-friend button; it shows this view again when it closes.
void MailThreadWin::onCheckBtnClicked(engine::Ref*, engine::ControlEvent) {
    if (m_friend) FriendsBaseInfoLayer::openFor(m_friend.get(), this, false);
}

void MailThreadWin::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }
