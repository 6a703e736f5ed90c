// The newer mailbox's system-mail tab: plain notices and mail with an attachment.
#include "mail/UIEmailSystemBgLayer.h"

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "mail/MailListLayout.h"
#include "mail/UIEmailSystemCellNode.h"
#include "mail/UIEmailSystemTextCellNode.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"
#include "social/SystemMsg.h"
#include "mail/MailNotifications.h"

namespace {

template <class Row, class RowLoader>
Row* openRow(engine::Node* container, const MailListLayout& layout, int i) {
    auto* row = dynamic_cast<Row*>(Global::openSubUI(Row::kLayoutFile, Row::kClassName, RowLoader::loader(), container));
    if (row) row->setPosition(layout.placeOf(i));
    return row;
}

}  // namespace

UIEmailSystemBgLayer::UIEmailSystemBgLayer() {
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(UIEmailSystemBgLayer::createCellCallback), MailNotifications::kOpenSystemMsg, nullptr);
}

UIEmailSystemBgLayer::~UIEmailSystemBgLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, MailNotifications::kOpenSystemMsg);
}

UIEmailSystemBgLayer* UIEmailSystemBgLayer::create() { return engine::createAutoreleased<UIEmailSystemBgLayer>(); }

bool UIEmailSystemBgLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pScrollView", m_scroll), memberName, node);
}

void UIEmailSystemBgLayer::createCellCallback(engine::Ref* mails) { createCell(dynamic_cast<engine::Array*>(mails)); }

void UIEmailSystemBgLayer::createCell(engine::Array* mails) {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!mails || !container) return;
    container->removeAllChildrenWithCleanup(true);
    const int count = static_cast<int>(mails->count());
    const MailListLayout layout = MailListLayout::of(m_scroll.get(), count, kRowsPerView);
    layout.applyTo(m_scroll.get());
    for (int i = 0; i < count; ++i) {
        auto* mail = dynamic_cast<SystemMsg*>(mails->objectAtIndex(static_cast<unsigned>(i)));
        if (!mail) continue;
        // Another type gets no row; its place and number stay empty.
        if (mail->type == 0) {
            if (auto* row = openRow<UIEmailSystemTextCellNode, UIEmailSystemTextCellNodeLoader>(container, layout, i))
                row->initInfo(i + 1, mail);
        } else if (mail->type == 1) {
            if (auto* row = openRow<UIEmailSystemCellNode, UIEmailSystemCellNodeLoader>(container, layout, i))
                row->initInfo(i + 1, mail);
        }
    }
}

void UIEmailSystemBgLayer::resetCell() {
    engine::Node* container = m_scroll ? m_scroll->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return;
    std::vector<engine::Node*> rows(container->getChildren().begin(), container->getChildren().end());
    const MailListLayout layout = MailListLayout::of(m_scroll.get(), static_cast<int>(rows.size()), kRowsPerView);
    layout.applyTo(m_scroll.get());
    int k = 0;
    for (engine::Node* child : rows)
        if (auto* row = dynamic_cast<UIEmailSystemTextCellNode*>(child)) {
            row->setPosition(layout.placeOf(k));
            row->setIndex(++k);
        }
    for (engine::Node* child : rows)
        if (auto* row = dynamic_cast<UIEmailSystemCellNode*>(child)) {
            row->setPosition(layout.placeOf(k));
            row->setIndex(++k);
        }
}
