// The newer mailbox's system-mail tab: plain notices and mail with an attachment.
#include "mail/UIEmailSystemBgLayer.h"

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailNotifications.h"
#include "mail/UIEmailSystemCellNode.h"
#include "mail/UIEmailSystemTextCellNode.h"
#include "shell/hub/MemberBindings.h"

// Shows the system mail carried by a kOpenSystemMsg notice as rows in the tab's scroll view. The
// layer listens from construction to destruction, so a notice may come before the layout has bound
// the scroll view; createCell then drops it. resetCell sends the mail left after answers through
// the same createCell, so both ways replace all rows.
UIEmailSystemBgLayer::UIEmailSystemBgLayer() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UIEmailSystemBgLayer::createCellCallback), MailNotifications::kOpenSystemMsg, nullptr);
}

UIEmailSystemBgLayer::~UIEmailSystemBgLayer() {
    // Undoes the constructor's addObserver under the same name, so that no notice is sent to a
    // destroyed layer.
    engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenSystemMsg);
}

UIEmailSystemBgLayer* UIEmailSystemBgLayer::create() { return engine::createAutoreleased<UIEmailSystemBgLayer>(); }

bool UIEmailSystemBgLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_scroll), memberName, node);
}

// A payload that is no Array becomes null here, and createCell ignores it with the old rows left
// standing.
void UIEmailSystemBgLayer::createCellCallback(engine::Ref* mails) { createCell(dynamic_cast<engine::Array*>(mails)); }

void UIEmailSystemBgLayer::createCell(engine::Array* mails) {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!mails || !container) return;
    m_mailRows.clear();
    container->removeAllChildrenWithCleanup(true);
    // Both row classes go in with their loaders, so one list can mix plain notices and mail with
    // an attachment.
    m_mailRows.show(m_scroll.get(), mails, kRowsPerView,
                    MailRows::systemMail<UIEmailSystemTextCellNode, UIEmailSystemTextCellNodeLoader,
                                         UIEmailSystemCellNode, UIEmailSystemCellNodeLoader>());
}

void UIEmailSystemBgLayer::resetCell() {
    // Held in a local reference because createCell clears m_mailRows, where the list came from,
    // before it reads the list. A null result means no rebuild.
    engine::RefPtr<engine::Array> kept = m_mailRows.systemMailAfterAnswers();
    if (kept) createCell(kept.get());
}
