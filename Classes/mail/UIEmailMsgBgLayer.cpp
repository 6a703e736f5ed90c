// The newer mailbox's messages tab: the friends who left the player a message.
#include "mail/UIEmailMsgBgLayer.h"

#include "engine/core/Array.h"
#include "mail/MailListLayout.h"
#include "mail/UIEmailMsgCellLayer.h"
#include "shell/hub/MemberBindings.h"
#include "social/Neighbor.h"

// Fills the messages tab's scroll view with a row for each friend in an arriving list. Entering
// the tab asks for the list through requstCreateMsg; createMsgCallback receives it and replaces
// the rows. The layout must have bound the scroll view by then, or the list is dropped.
UIEmailMsgBgLayer* UIEmailMsgBgLayer::create() { return engine::createAutoreleased<UIEmailMsgBgLayer>(); }

bool UIEmailMsgBgLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_scroll), memberName, node);
}

void UIEmailMsgBgLayer::onEnter() {
    MailMessagesTab::onEnter();
    requstCreateMsg();
}

void UIEmailMsgBgLayer::createMsgCallback(engine::Ref* object) {
    auto* friends = dynamic_cast<engine::Array*>(object);
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    // Checked before anything is cleared, so a payload of another type leaves the rows on screen
    // untouched.
    if (!friends || !container) return;
    // Both the row keeper and the container are emptied, so that no row of the former list stands
    // among the new ones.
    m_mailRows.clear();
    container->removeAllChildrenWithCleanup(true);
    m_mailRows.show(m_scroll.get(), friends, kRowsPerView,
                    [](MailRows& shown, int i, engine::Ref* item) -> engine::Node* {
                        auto* row = shown.reuse<UIEmailMsgCellLayer, UIEmailMsgCellLayerLoader>();
                        if (row) row->initInfo(i + 1, dynamic_cast<Neighbor*>(item));
                        return row;
                    });
}
