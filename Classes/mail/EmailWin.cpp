// The older mailbox: letters, messages and system mail under three tabs.
#include "mail/EmailWin.h"

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "mail/OlderMailRows.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"
#include "social/SocialLogic.h"

namespace {

// The destructor unregisters by this table, so it has to name the same notifications that onEnter
// observes. A name added there but not here would leave an observer behind that calls into a
// destroyed window.
const char* const kObserved[] = {"EMAIL_LETTERS_ACCEPT", MailNotifications::kOpenMsgNeighbor,
                                 MailNotifications::kOpenSystemMsg, MailNotifications::kDeleteAllEmailSuccess};

}  // namespace

// The help page is selected first, so the frame already carries it when its animation replays. No
// tab is chosen yet: m_tab stays -1 until the first onEnter.
EmailWin::EmailWin() {
    RootWin::selectHelpPage(kHelpPage);
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->replayAnimation();
}

// Observers and the letter slot are given up here and not in onExit, so the window keeps hearing
// of lists for as long as it lives.
EmailWin::~EmailWin() {
    PlayerLogic* players = PlayerLogic::create();
    // A newer mailbox may hold the one slot by now; only this window's own hold is let go.
    if (players->getEmail_letters_accept() == this) players->setEmail_letters_accept(nullptr);
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) center->removeObserver(this, name);
}

EmailWin* EmailWin::create() { return engine::createAutoreleased<EmailWin>(); }

// May run more than once in the window's life. Two guards make a later entry harmless: a tab
// already chosen (m_tab of 0 or more) keeps its rows and is not asked for again, and m_observing
// stops the observers from being added twice, which would handle each list twice.
void EmailWin::onEnter() {
    TemplateWin::onEnter();
    if (m_tab < 0) setButton(0, m_mail.get());
    if (m_observing) return;
    m_observing = true;
    auto* center = engine::NotificationCenter::getInstance();
    // This notification reloads whichever tab is open, unlike the direct call
    // email_letters_accept, which asks for the letters.
    center->addObserver(this, "EMAIL_LETTERS_ACCEPT", [this](engine::Ref*) { createNode(); });
    center->addObserver(this, callfuncO_selector(EmailWin::createMessage), MailNotifications::kOpenMsgNeighbor,
                        nullptr);
    // Despite its name, createBlacklist fills the system mail rows.
    center->addObserver(this, callfuncO_selector(EmailWin::createBlacklist), MailNotifications::kOpenSystemMsg,
                        nullptr);
    center->addObserver(this, callfuncO_selector(EmailWin::deleteAllEmailSuccessCallback),
                        MailNotifications::kDeleteAllEmailSuccess, nullptr);
}

// Gives back only the help button. The observers and the letter slot stay until destruction.
void EmailWin::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

engine::SEL_CCControlHandler EmailWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Mail", cccontrol_selector(EmailWin::onLettersBtnClicked)},
                       {"on_btn_Message", cccontrol_selector(EmailWin::onMessageBtnClicked)},
                       {"on_btn_System", cccontrol_selector(EmailWin::onSystemBtnClicked)},
                       {"on_btn_OnStepDelete", cccontrol_selector(EmailWin::OnStepDeleteClicked)}});
}

bool EmailWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("btn_Mail", m_mail)
                            .add("btn_Message", m_message)
                            .add("btn_System", m_system)
                            .add("btn_OnStepDelete", m_delete)
                            .add("scr_LetterArea", m_scroll)
                            .add("img_DownTagLeft", m_downTag),
                        memberName, node);
}

// The order matters: m_tab is set first because createNode picks its request by it, and the old
// m_selected is handed over together with the new button before it is overwritten. On the first
// call there is no old button. Pressing the tab already open simply loads its list again.
void EmailWin::setButton(int tab, engine::ControlButton* button) {
    m_tab = tab;
    GlobalDrawing::setDisableButton(m_selected.get(), button);
    m_selected = button;
    createNode();
}

// The list is empty from here until the answer arrives. Letters come back through email_start,
// messages through createMessage and system mail through createBlacklist, and each of these lays
// out the rows. A tab outside 0 to 2, such as the initial -1, only empties the list.
void EmailWin::createNode() {
    removeNode();
    switch (m_tab) {
        case 0:
            // The slot is taken on each load of the letters, before the request, because another
            // mailbox may have taken it since and email_start would then be called on that one.
            PlayerLogic::create()->setEmail_letters_accept(this);
            createLetters();
            break;
        case 1: SocialLogic::create()->getBoradNei(); break;
        case 2: SocialLogic::create()->loadSystemMsgs(); break;
        default: break;
    }
}

// The row keeper lets go of its rows before their nodes are removed from the container. The scroll
// view may be unbound, in which case only the row keeper and the count are reset.
void EmailWin::removeNode() {
    m_mailRows.clear();
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
    m_rows = 0;
}

void EmailWin::createLetters() { PlayerLogic::create()->loadNeighborRequsets(); }

// Visibility and enabling change together, so a hidden button cannot be pressed.
void EmailWin::showDelete(bool shown) {
    if (!m_delete) return;
    m_delete->setEnabled(shown);
    m_delete->setVisible(shown);
}

// The comparison is strict: a list of exactly kRowsPerView rows fits, so it neither scrolls nor
// shows the mark, while one row more turns both on.
void EmailWin::layOut(int n) {
    m_rows = n;
    const bool longer = n > OlderMailRows::kRowsPerView;
    if (m_scroll) m_scroll->setTouchEnabled(longer);
    if (m_downTag) m_downTag->setVisible(longer);
}

// The answered letter is not used. The whole list is dropped and requested again, and email_start
// refills it.
void EmailWin::email_letters_accept(NeighborRequest*) {
    removeNode();
    createLetters();
}

// The letters are read from the player logic, which has stored them by now. A null or empty list
// hides the delete button, and the rows are laid out either way.
void EmailWin::email_start() {
    engine::Array* letters = PlayerLogic::create()->getAllNeighborRequest();
    showDelete(letters && letters->count() > 0);
    createLetterCell();
}

void EmailWin::createLetterCell() { layOut(OlderMailRows::letters(m_mailRows, m_scroll.get())); }

// Messages offer no delete-all, which matches OnStepDeleteClicked doing nothing on tab 1.
void EmailWin::createMessage(engine::Ref* object) {
    showDelete(false);
    createMsgCell(dynamic_cast<engine::Array*>(object));
}

void EmailWin::createMsgCell(engine::Array* friends) {
    layOut(OlderMailRows::friends(m_mailRows, m_scroll.get(), friends));
}

// A payload that is not an array becomes null here, which hides the delete button like an empty
// list does.
void EmailWin::createBlacklist(engine::Ref* object) {
    auto* mails = dynamic_cast<engine::Array*>(object);
    showDelete(mails && mails->count() > 0);
    createSystemCell(mails);
}

void EmailWin::createSystemCell(engine::Array* mails) {
    layOut(OlderMailRows::systemMail(m_mailRows, m_scroll.get(), mails));
}

// Nothing is left to show, so the list is emptied on the spot without another request.
void EmailWin::deleteAllEmailSuccessCallback(engine::Ref*) {
    removeNode();
    showDelete(false);
}

void EmailWin::systemMailAnswered() { createNode(); }

void EmailWin::onLettersBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(0, m_mail.get()); }
void EmailWin::onMessageBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(1, m_message.get()); }
void EmailWin::onSystemBtnClicked(engine::Ref*, engine::ControlEvent) { setButton(2, m_system.get()); }

// The argument tells the two kinds apart: 0 deletes the letters, 1 the system mail. The rows stay
// on screen until the success notification reaches deleteAllEmailSuccessCallback.
void EmailWin::OnStepDeleteClicked(engine::Ref*, engine::ControlEvent) {
    if (m_tab == 0) SocialLogic::create()->delRequests(0);
    if (m_tab == 2) SocialLogic::create()->delRequests(1);
}
