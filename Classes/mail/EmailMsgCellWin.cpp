// One row of the older mailboxes' messages list: a friend who left the player a message.
#include "mail/EmailMsgCellWin.h"

#include "mail/EmailMsgTextWin.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/RootWin.h"

EmailMsgCellWin* EmailMsgCellWin::create() { return engine::createAutoreleased<EmailMsgCellWin>(); }

void EmailMsgCellWin::onEnter() {
    TemplateWin::onEnter();
    if (m_ignore) m_ignore->setVisible(false);
}

engine::SEL_CCControlHandler EmailMsgCellWin::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Operation", cccontrol_selector(EmailMsgCellWin::onLookBtnClicked)}});
}

bool EmailMsgCellWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings()
                            .add("lab_MessageIndex", m_row.index)
                            .add("lab_SenderMessage", m_row.name)
                            .add("img_HeadPic", m_row.head)
                            .add("btn_Ignore", m_ignore),
                        memberName, node);
}

void EmailMsgCellWin::initInfo(int index, Neighbor* person) {
    if (m_row.show(index, person, m_ignore.get()) && m_row.head)
        GlobalDrawing::setHead(m_row.head.get(), person->icon, m_row.head->getScale());
}

void EmailMsgCellWin::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Held: the frame's change of content takes the mailbox, and this row with it, off the screen.
    engine::RefPtr<Neighbor> person = m_row.person;
    auto* view = dynamic_cast<EmailMsgTextWin*>(GlobalWindows::openSubUI(
        EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName, EmailMsgTextWinLoader::loader(), nullptr));
    if (!view) return;
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->changeContent(view);
    view->initInfo(person.get());
    view->requstCreateContent();
}
