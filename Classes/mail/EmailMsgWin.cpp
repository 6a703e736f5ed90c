// The messages tab of the tabbed older mailbox: the friends who left the player a message.
#include "mail/EmailMsgWin.h"

#include "engine/core/Array.h"
#include "mail/OlderMailRows.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

EmailMsgWin* EmailMsgWin::create() { return engine::createAutoreleased<EmailMsgWin>(); }

bool EmailMsgWin::init() {
    if (!MailMessagesTab::init()) return false;
    // The tab claims and swallows every touch at priority 2: the club under the mailbox takes none.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(2);
    setTouchSwallow(true);
    return true;
}

bool EmailMsgWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("scr_LetterArea", m_scroll).add("btn_OnStepDelete", m_delete), memberName,
                        node);
}

void EmailMsgWin::onEnter() {
    engine::Layer::onEnter();
    for (engine::Node* node : {static_cast<engine::Node*>(m_delete.get()), static_cast<engine::Node*>(m_scroll.get())})
        if (node && GlobalDrawing::hScale != 1.0f)
            node->setPositionY(node->getPositionY() - GlobalDrawing::adapterPixelWithY(50));
    if (m_delete) m_delete->setVisible(false);
    requstCreateMsg();
}

void EmailMsgWin::createMsgCallback(engine::Ref* friends) {
    OlderMailRows::friends(m_mailRows, m_scroll.get(), dynamic_cast<engine::Array*>(friends));
}
