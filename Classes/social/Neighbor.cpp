// Reading a player record from a reply and its two sort orders.
#include "social/Neighbor.h"

#include "net/ReplyValues.h"

namespace {

// A key the server always sends: read when present, else the field keeps its value.
void readRequired(const engine::Dictionary* dict, const char* key, int& field) {
    if (ReplyValues::has(dict, key)) field = ReplyValues::integer(dict, key);
}

void readRequired(const engine::Dictionary* dict, const char* key, std::int64_t& field) {
    if (ReplyValues::has(dict, key)) field = ReplyValues::seconds(dict, key);
}

}  // namespace

Neighbor* Neighbor::create(const engine::Dictionary* dict) {
    auto* n = new Neighbor();
    readRequired(dict, "id", n->id);
    readRequired(dict, "level", n->level);
    readRequired(dict, "degree", n->degree);
    n->nickName = ReplyValues::text(dict, "nickName");
    n->icon = ReplyValues::text(dict, "icon");
    readRequired(dict, "coins", n->coins);
    readRequired(dict, "employerID", n->employerID);
    readRequired(dict, "hiredTime", n->hiredTime);
    n->gender = ReplyValues::integer(dict, "gender");
    n->city = ReplyValues::text(dict, "city");
    n->province = ReplyValues::text(dict, "province");
    if (ReplyValues::has(dict, "attire")) n->attire = ReplyValues::text(dict, "attire");
    n->loginTime = ReplyValues::seconds(dict, "loginTime");
    n->dis = ReplyValues::integer(dict, "dis");
    n->vip = ReplyValues::integer(dict, "vip");
    n->visited = ReplyValues::integer(dict, "visited");
    n->signText = ReplyValues::text(dict, "signText");
    n->headIcon = n->icon;
    return n;
}

bool Neighbor::equalNeighborVip(engine::Ref* a, engine::Ref* b) {
    auto* na = dynamic_cast<Neighbor*>(a);
    auto* nb = dynamic_cast<Neighbor*>(b);
    return na && nb && na->vip > nb->vip;
}

bool Neighbor::equalNeighborLevel(engine::Ref* a, engine::Ref* b) {
    auto* na = dynamic_cast<Neighbor*>(a);
    auto* nb = dynamic_cast<Neighbor*>(b);
    return na && nb && na->level < nb->level;
}
