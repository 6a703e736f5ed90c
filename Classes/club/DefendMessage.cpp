// Building a mini-game result from its reply.
#include "club/DefendMessage.h"

#include "net/ReplyValues.h"

// Makes autoreleased game results; the reply version starts from the empty record and fills in the
// numbers, leaving the item texts empty.
DefendMessage* DefendMessage::create() {
    auto* m = new DefendMessage();
    m->autorelease();
    return m;
}

DefendMessage* DefendMessage::create(const engine::Dictionary* p) {
    DefendMessage* m = create();
    m->coins = ReplyValues::integer(p, "coins");
    m->experience = ReplyValues::integer(p, "xp");
    // Any non-zero number wins, so 1 and -1 both count.
    m->won = ReplyValues::integer(p, "win") != 0;
    return m;
}
