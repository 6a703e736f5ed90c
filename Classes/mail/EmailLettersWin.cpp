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

// On a screen of another height than the design's, the list and its button sit 50 lower.
void moveForScreen(engine::Node* node) {
    if (node && GlobalDrawing::hScale != 1.0f)
        node->setPositionY(node->getPositionY() - GlobalDrawing::adapterPixelWithY(50));
}

}  // namespace

EmailLettersWin::EmailLettersWin() {
    LetterList::listen(this, this, [this] { deleteAllEmailSuccessCallback(nullptr); });
    // Nothing posts it and this mailbox has no close of its own: the tab leaves its root.
    engine::NotificationCenter::getInstance()->addObserver(this, MailNotifications::kCloseEmailUi,
                                                           [this](engine::Ref*) { removeFromParentAndCleanup(true); });
}

EmailLettersWin::~EmailLettersWin() { LetterList::unlisten(this, this); }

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
    return BIND_MEMBERS(MemberBindings()
                            .add("scr_LetterArea", m_list.scroll)
                            .add("btn_OnStepDelete", m_list.deleteButton)
                            .add("lay_Content", m_content),
                        memberName, node);
}

void EmailLettersWin::onEnter() {
    engine::Layer::onEnter();
    moveForScreen(m_list.deleteButton.get());
    moveForScreen(m_list.scroll.get());
    engine::Array* letters = PlayerLogic::create()->getAllNeighborRequest();
    m_list.showDelete(letters && letters->count() > 0);
    PlayerLogic::create()->loadNeighborRequsets();
}

void EmailLettersWin::email_start() {
    if (getChildByTag(kWaitTag)) removeChildByTag(kWaitTag, true);
    createCell();
}

void EmailLettersWin::email_letters_accept(NeighborRequest*) {
    m_list.removeRows();
    createCell();
}

void EmailLettersWin::createCell() {
    m_list.showDelete(true);
    OlderMailRows::letters(m_list.rows, m_list.scroll.get());
}

void EmailLettersWin::onAllIgnoreBtnClicked(engine::Ref*, engine::ControlEvent) {
    SocialLogic::create()->delRequests(0);
}

void EmailLettersWin::deleteAllEmailSuccessCallback(engine::Ref*) { m_list.clearDeleted(); }
