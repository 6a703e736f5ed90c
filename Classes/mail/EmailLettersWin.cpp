// The letters tab of the tabbed older mailbox.
#include "mail/EmailLettersWin.h"

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "mail/OlderMailRows.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"
#include "social/SocialLogic.h"

namespace {

constexpr int kWaitTag = 101;
const char* const kObserved[] = {"EMAIL_LETTERS_ACCEPT", "OPEN_MSG_EMAIL", MailNotifications::kCloseEmailUi, MailNotifications::kDeleteAllEmailSuccess};

void showButton(engine::ControlButton* button, bool shown) {
    if (!button) return;
    button->setEnabled(shown);
    button->setVisible(shown);
}

// On a screen of another height than the design's, the list and its button sit 50 lower.
void moveForScreen(engine::Node* node) {
    if (node && GlobalDrawing::hScale != 1.0f)
        node->setPositionY(node->getPositionY() - GlobalDrawing::adapterPixelWithY(50));
}

}  // namespace

EmailLettersWin::EmailLettersWin() {
    PlayerLogic::create()->setEmail_letters_accept(this);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, "EMAIL_LETTERS_ACCEPT", [this](engine::Ref*) { email_letters_accept(nullptr); });
    center->addObserver(this, "OPEN_MSG_EMAIL", [this](engine::Ref*) { email_start(); });
    // Nothing posts it and this mailbox has no close of its own: the tab leaves its root.
    center->addObserver(this, MailNotifications::kCloseEmailUi, [this](engine::Ref*) { removeFromParentAndCleanup(true); });
    center->addObserver(this, callfuncO_selector(EmailLettersWin::deleteAllEmailSuccessCallback),
                        MailNotifications::kDeleteAllEmailSuccess, nullptr);
}

EmailLettersWin::~EmailLettersWin() {
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) center->removeObserver(this, name);
    PlayerLogic* players = PlayerLogic::create();
    if (players->getEmail_letters_accept() == this) players->setEmail_letters_accept(nullptr);
}

EmailLettersWin* EmailLettersWin::create() { return engine::createAutoreleased<EmailLettersWin>(); }

bool EmailLettersWin::init() {
    if (!engine::Layer::init()) return false;
    // The tab claims and swallows every touch at priority 2: the club under the mailbox takes none.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(2);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}


engine::SEL_CCControlHandler EmailLettersWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_OnStepDelete", cccontrol_selector(EmailLettersWin::onAllIgnoreBtnClicked)}});
}

bool EmailLettersWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("scr_LetterArea", m_scroll).add("btn_OnStepDelete", m_delete).add("lay_Content", m_content),
        memberName, node);
}

void EmailLettersWin::onEnter() {
    engine::Layer::onEnter();
    moveForScreen(m_delete.get());
    moveForScreen(m_scroll.get());
    engine::Array* letters = PlayerLogic::create()->getAllNeighborRequest();
    showButton(m_delete.get(), letters && letters->count() > 0);
    PlayerLogic::create()->loadNeighborRequsets();
}

void EmailLettersWin::removeRows() {
    m_mailRows.clear();
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
}

void EmailLettersWin::email_start() {
    if (getChildByTag(kWaitTag)) removeChildByTag(kWaitTag, true);
    createCell();
}

void EmailLettersWin::email_letters_accept(NeighborRequest*) {
    removeRows();
    createCell();
}

void EmailLettersWin::createCell() {
    showButton(m_delete.get(), true);
    OlderMailRows::letters(m_mailRows, m_scroll.get());
}

void EmailLettersWin::onAllIgnoreBtnClicked(engine::Ref*, engine::ControlEvent) { SocialLogic::create()->delRequests(0); }

void EmailLettersWin::deleteAllEmailSuccessCallback(engine::Ref*) {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return;
    showButton(m_delete.get(), false);
    removeRows();
}
