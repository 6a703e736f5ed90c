// The rows of the older mailboxes' lists, seven a view: letters, friends with messages, system mail.
#include "mail/OlderMailRows.h"

#include <algorithm>
#include <vector>

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailSystemCellWin.h"
#include "mail/EmailSystemTextCellWin.h"
#include "mail/MailListLayout.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "social/SystemMsg.h"

namespace {

engine::Node* emptied(engine::ScrollView* view) {
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
    return container;
}

template <class Row, class RowLoader>
Row* openRow(engine::Node* container, const MailListLayout& layout, int i) {
    auto* row = dynamic_cast<Row*>(Global::openSubUI(Row::kLayoutFile, Row::kClassName, RowLoader::loader(), container));
    if (row) row->setPosition(layout.placeOf(i));
    return row;
}

}  // namespace

int OlderMailRows::letters(engine::ScrollView* view) {
    engine::Node* container = emptied(view);
    engine::Array* all = PlayerLogic::create()->getAllNeighborRequest();
    if (!container || !all) return 0;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
    const int n = std::min(static_cast<int>(all->count()), kMaxLetters);
    const MailListLayout layout = MailListLayout::of(view, n, kRowsPerView);
    layout.applyTo(view);
    for (int i = 0; i < n; ++i)
        if (auto* row = openRow<EmailLettersCellWin, EmailLettersCellWinLoader>(container, layout, i))
            row->setInfo(i + 1, dynamic_cast<NeighborRequest*>(all->objectAtIndex(static_cast<unsigned>(i))));
    return n;
}

int OlderMailRows::friends(engine::ScrollView* view, engine::Array* people) {
    engine::Node* container = emptied(view);
    if (!container || !people) return 0;
    const int n = static_cast<int>(people->count());
    const MailListLayout layout = MailListLayout::of(view, n, kRowsPerView);
    layout.applyTo(view);
    for (int i = 0; i < n; ++i)
        if (auto* row = openRow<EmailMsgCellWin, EmailMsgCellWinLoader>(container, layout, i))
            row->initInfo(i + 1, dynamic_cast<Neighbor*>(people->objectAtIndex(static_cast<unsigned>(i))));
    return n;
}

int OlderMailRows::systemMail(engine::ScrollView* view, engine::Array* mails) {
    engine::Node* container = emptied(view);
    if (!container || !mails) return 0;
    const int n = static_cast<int>(mails->count());
    const MailListLayout layout = MailListLayout::of(view, n, kRowsPerView);
    layout.applyTo(view);
    for (int i = 0; i < n; ++i) {
        auto* mail = dynamic_cast<SystemMsg*>(mails->objectAtIndex(static_cast<unsigned>(i)));
        if (!mail) continue;
        if (mail->type == 0) {
            if (auto* row = openRow<EmailSystemTextCellWin, EmailSystemTextCellWinLoader>(container, layout, i))
                row->initInfo(i + 1, mail);
        } else if (mail->type == 1) {
            if (auto* row = openRow<EmailSystemCellWin, EmailSystemCellWinLoader>(container, layout, i))
                row->initInfo(i + 1, mail);
        }
    }
    return n;
}

void OlderMailRows::relaySystemMail(engine::ScrollView* view) {
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (!container || container->getChildren().empty()) return;
    std::vector<engine::Node*> rows(container->getChildren().begin(), container->getChildren().end());
    const MailListLayout layout = MailListLayout::of(view, static_cast<int>(rows.size()), kRowsPerView);
    layout.applyTo(view);
    int k = 0;
    for (engine::Node* child : rows)
        if (auto* row = dynamic_cast<EmailSystemTextCellWin*>(child)) {
            row->setPosition(layout.placeOf(k));
            row->setIndex(++k);
        }
    for (engine::Node* child : rows)
        if (auto* row = dynamic_cast<EmailSystemCellWin*>(child)) {
            row->setPosition(layout.placeOf(k));
            row->setIndex(++k);
        }
}
