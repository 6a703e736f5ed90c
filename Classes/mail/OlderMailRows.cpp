// The rows of the older mailboxes' lists, seven a view: letters, friends with messages, system mail.
#include "mail/OlderMailRows.h"

#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailSystemCellWin.h"
#include "mail/EmailSystemTextCellWin.h"
#include "mail/MailRows.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"

namespace {

// The last list's rows go first, and also what else the content node held.
void empty(MailRows& rows, engine::ScrollView* view) {
    rows.clear();
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (container && !container->getChildren().empty()) container->removeAllChildrenWithCleanup(true);
}

}  // namespace

int OlderMailRows::letters(MailRows& rows, engine::ScrollView* view) {
    empty(rows, view);
    engine::Array* all = PlayerLogic::create()->getAllNeighborRequest();
    if (!view || !all) return 0;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("PersonClothing.plist");
    return rows.show(
        view, all, kRowsPerView,
        [](MailRows& shown, int i, engine::Ref* item) -> engine::Node* {
            // Ten at most: a row's answer button keeps what it showed before, so letters are read afresh.
            auto* row = MailRows::open<EmailLettersCellWin, EmailLettersCellWinLoader>(shown.content());
            if (row) row->setInfo(i + 1, dynamic_cast<NeighborRequest*>(item));
            return row;
        },
        kMaxLetters);
}

int OlderMailRows::friends(MailRows& rows, engine::ScrollView* view, engine::Array* people) {
    empty(rows, view);
    return rows.show(view, people, kRowsPerView, [](MailRows& shown, int i, engine::Ref* item) -> engine::Node* {
        auto* row = shown.reuse<EmailMsgCellWin, EmailMsgCellWinLoader>();
        if (row) row->initInfo(i + 1, dynamic_cast<Neighbor*>(item));
        return row;
    });
}

int OlderMailRows::systemMail(MailRows& rows, engine::ScrollView* view, engine::Array* mails) {
    empty(rows, view);
    return rows.show(view, mails, kRowsPerView,
                     MailRows::systemMail<EmailSystemTextCellWin, EmailSystemTextCellWinLoader, EmailSystemCellWin,
                                          EmailSystemCellWinLoader>());
}

void OlderMailRows::relaySystemMail(MailRows& rows, engine::ScrollView* view) {
    engine::RefPtr<engine::Array> kept = rows.systemMailAfterAnswers();
    if (kept) systemMail(rows, view, kept.get());
}
