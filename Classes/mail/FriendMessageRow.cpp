// The message rows' shared texts and friend.
#include "mail/FriendMessageRow.h"

#include <string>

bool FriendMessageRow::show(int number, Neighbor* shown, engine::Node* extra) {
    look.restore({index.get(), name.get(), head.get(), extra});
    person = shown;
    if (index) index->setString(std::to_string(number));
    if (!shown) return false;
    if (name) name->setString(shown->nickName);
    return true;
}
