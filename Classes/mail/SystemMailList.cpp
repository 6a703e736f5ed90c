// A list of system-mail rows, told when one of its rows answered its mail and left the list.
#include "mail/SystemMailList.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "social/SocialLogic.h"
#include "social/SystemMsg.h"

void SystemMailList::answer(engine::Node* row, SystemMsg* mail) {
    if (!row) return;
    // Everything is taken before the row goes: removing it may free it and, with it, the last hold on
    // the record it showed.
    engine::RefPtr<engine::Node> keepRow(row);
    engine::RefPtr<SystemMsg> keepMail(mail);
    engine::RefPtr<engine::Node> listNode;
    SystemMailList* list = nullptr;
    for (engine::Node* n = row->getParent(); n && !list; n = n->getParent())
        if ((list = dynamic_cast<SystemMailList*>(n))) listNode = engine::RefPtr<engine::Node>(n);
    row->removeFromParentAndCleanup(true);
    if (keepMail) SocialLogic::create()->takeSystemMsg(keepMail.get());
    if (list) list->systemMailAnswered();
}
