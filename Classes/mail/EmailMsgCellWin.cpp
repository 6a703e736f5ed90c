// One row of the older mailboxes' messages list: a friend who left the player a message.
#include "mail/EmailMsgCellWin.h"

#include "mail/EmailMsgTextWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RootWin.h"

EmailMsgCellWin* EmailMsgCellWin::create() { return engine::createAutoreleased<EmailMsgCellWin>(); }

EmailMsgCellWin::EmailMsgCellWin()
    : FriendMessageRow({"on_btn_Operation", "lab_MessageIndex", "lab_SenderMessage", "img_HeadPic"}) {}

void EmailMsgCellWin::onEnter() {
    FriendMessageRow::onEnter();
    if (m_ignore) m_ignore->setVisible(false);
}

void EmailMsgCellWin::addMembers(MemberBindings& members) { members.add("btn_Ignore", m_ignore); }

void EmailMsgCellWin::initInfo(int index, Neighbor* person) {
    if (show(index, person, m_ignore.get()) && m_head)
        GlobalDrawing::setHead(m_head.get(), person->icon, m_head->getScale());
}

void EmailMsgCellWin::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Held: the frame's change of content takes the mailbox, and this row with it, off the screen.
    engine::RefPtr<Neighbor> person = m_person;
    auto* view = dynamic_cast<EmailMsgTextWin*>(GlobalWindows::openSubUI(
        EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName, EmailMsgTextWinLoader::loader(), nullptr));
    if (!view) return;
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->changeContent(view);
    view->initInfo(person.get());
    view->requstCreateContent();
}
