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
                            .add("lab_MessageIndex", m_index)
                            .add("lab_SenderMessage", m_name)
                            .add("img_HeadPic", m_head)
                            .add("btn_Ignore", m_ignore),
                        memberName, node);
}

void EmailMsgCellWin::initInfo(int index, Neighbor* person) {
    m_look.restore({m_index.get(), m_name.get(), m_head.get(), m_ignore.get()});
    m_friend = person;
    if (m_index) m_index->setString(std::to_string(index));
    if (!person) return;
    if (m_head) GlobalDrawing::setHead(m_head.get(), person->icon, m_head->getScale());
    if (m_name) m_name->setString(person->nickName);
}

void EmailMsgCellWin::onLookBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Held: the frame's change of content takes the mailbox, and this row with it, off the screen.
    engine::RefPtr<Neighbor> person = m_friend;
    auto* view = dynamic_cast<EmailMsgTextWin*>(GlobalWindows::openSubUI(
        EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName, EmailMsgTextWinLoader::loader(), nullptr));
    if (!view) return;
    if (RootWin* frame = GlobalRegistry::get()->rootWin) frame->changeContent(view);
    view->initInfo(person.get());
    view->requstCreateContent();
}
