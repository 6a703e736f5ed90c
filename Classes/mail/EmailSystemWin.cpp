// The system-mail tab of the tabbed older mailbox.
#include "mail/EmailSystemWin.h"

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "mail/OlderMailRows.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialLogic.h"

// Lists the system mail and clears it after a bulk delete, driven by two notifications.
// kOpenSystemMsg brings the mails, from which OlderMailRows builds the rows. The delete button
// only sends the request; the rows stay until kDeleteAllEmailSuccess arrives. m_mailRows and the
// scroll container are used together throughout, so they have to be changed together.
EmailSystemWin::EmailSystemWin() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(EmailSystemWin::createCellCallback), MailNotifications::kOpenSystemMsg,
                        nullptr);
    center->addObserver(this, callfuncO_selector(EmailSystemWin::delCellCallback),
                        MailNotifications::kDeleteAllEmailSuccess, nullptr);
}

EmailSystemWin::~EmailSystemWin() {
    // Both registrations made in the constructor are taken back here, since their callbacks point
    // at this object.
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, MailNotifications::kOpenSystemMsg);
    center->removeObserver(this, MailNotifications::kDeleteAllEmailSuccess);
}

EmailSystemWin* EmailSystemWin::create() { return engine::createAutoreleased<EmailSystemWin>(); }

bool EmailSystemWin::init() {
    if (!engine::Layer::init()) return false;
    // The tab claims and swallows every touch at priority 2: the club under the mailbox takes none.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(2);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

engine::SEL_CCControlHandler EmailSystemWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OnStepDelete", cccontrol_selector(EmailSystemWin::onAllIgnoreBtnClicked)}});
}

bool EmailSystemWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_LetterArea", m_scroll).add("btn_OnStepDelete", m_delete), memberName,
                        node);
}

void EmailSystemWin::onEnter() {
    engine::Layer::onEnter();
    // Either node may be missing from the layout and is then skipped. Where hScale is not 1, a
    // node at y 300 with an adapted offset of 60 ends at 240; at exactly 1 both stay put.
    for (engine::Node* node : {static_cast<engine::Node*>(m_delete.get()), static_cast<engine::Node*>(m_scroll.get())})
        if (node && GlobalDrawing::hScale != 1.0f)
            node->setPositionY(node->getPositionY() - GlobalDrawing::adapterPixelWithY(50));
}

void EmailSystemWin::onAllIgnoreBtnClicked(engine::Ref*, engine::ControlEvent) {
    // The argument 1 selects system mail here; the letters tab passes 0 to the same call.
    SocialLogic::create()->delRequests(1);
}

void EmailSystemWin::createCellCallback(engine::Ref* mails) {
    // An object that is not an array is passed on as null.
    OlderMailRows::systemMail(m_mailRows, m_scroll.get(), dynamic_cast<engine::Array*>(mails));
}

void EmailSystemWin::delCellCallback(engine::Ref*) {
    // The row list is cleared even when there is no scroll view, while the children can only be
    // removed through its container.
    m_mailRows.clear();
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (container) container->removeAllChildrenWithCleanup(true);
}

// Lays out the existing rows again without asking for the mail anew.
void EmailSystemWin::resetCell() { OlderMailRows::relaySystemMail(m_mailRows, m_scroll.get()); }
