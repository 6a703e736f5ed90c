// Reading a ranking line from a reply.
#include "social/Rank.h"

#include "net/ReplyValues.h"

Rank* Rank::create(const engine::Dictionary* dict) {
    auto* line = new Rank();
    line->id = ReplyValues::integer(dict, "id");
    line->nickName = ReplyValues::text(dict, "nickName");
    line->head = ReplyValues::text(dict, "head");
    line->attire = ReplyValues::text(dict, "attire");
    line->num = ReplyValues::truncatedDecimal(dict, "num");
    line->no = ReplyValues::integer(dict, "no");
    line->nei = engine::adopt(Neighbor::create(ReplyValues::dictAt(dict, "nei")));
    return line;
}
