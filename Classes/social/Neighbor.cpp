// Reading a player record from a reply and its two sort orders.
#include "social/Neighbor.h"

#include "net/ReplyValues.h"
#include "net/RowKeys.h"

namespace {

// Turns a reply row into a player record and provides the comparisons used to sort such records.
// The enumerators and the key list in fields() run in parallel: a key's position there is the
// number that the switch in create receives. A new key must therefore go at the same place in
// both, with a case of its own, or later values end up in the wrong members.
enum Field {
    kId,
    kLevel,
    kDegree,
    kNickName,
    kIcon,
    kCoins,
    kEmployerID,
    kHiredTime,
    kGender,
    kCity,
    kProvince,
    kAttire,
    kLoginTime,
    kDis,
    kVip,
    kVisited,
    kSignText
};

// The table is built on the first call and shared by all later ones, so reading many rows does not
// rebuild it.
const RowKeys& fields() {
    static const RowKeys keys{"id",         "level",     "degree", "nickName", "icon",     "coins",
                              "employerID", "hiredTime", "gender", "city",     "province", "attire",
                              "loginTime",  "dis",       "vip",    "visited",  "signText"};
    return keys;
}

}  // namespace

// One pass over the row: a key the server always sends but that is missing leaves the field as it was made.
Neighbor* Neighbor::create(const engine::Dictionary* dict) {
    auto* n = new Neighbor();
    fields().each(dict, [n](int field, const engine::Ref* object) {
        const std::string& text = RowKeys::textOf(object);
        switch (field) {
            case kId: n->id = ReplyValues::integerOf(text); break;
            case kLevel: n->level = ReplyValues::integerOf(text); break;
            case kDegree: n->degree = ReplyValues::integerOf(text); break;
            case kNickName: n->nickName = text; break;
            case kIcon: n->icon = text; break;
            case kCoins: n->coins = ReplyValues::integerOf(text); break;
            case kEmployerID: n->employerID = ReplyValues::integerOf(text); break;
            // Hire and login times are read as 64-bit values to match their members, unlike the
            // plain integers around them.
            case kHiredTime: n->hiredTime = ReplyValues::integer64Of(text); break;
            case kGender: n->gender = ReplyValues::integerOf(text); break;
            case kCity: n->city = text; break;
            case kProvince: n->province = text; break;
            case kAttire: n->attire = text; break;
            case kLoginTime: n->loginTime = ReplyValues::integer64Of(text); break;
            case kDis: n->dis = ReplyValues::integerOf(text); break;
            case kVip: n->vip = ReplyValues::integerOf(text); break;
            case kVisited: n->visited = ReplyValues::integerOf(text); break;
            case kSignText: n->signText = text; break;
            default: break;
        }
    });
    // Copied after the pass, when icon has its final value; if the row had no icon, both stay
    // empty.
    n->headIcon = n->icon;
    return n;
}

// The comparison is strict, as std::sort requires: VIP 3 comes before VIP 1, while two equal
// levels give false both ways and have no fixed order between them.
bool Neighbor::equalNeighborVip(engine::Ref* a, engine::Ref* b) {
    auto* na = dynamic_cast<Neighbor*>(a);
    auto* nb = dynamic_cast<Neighbor*>(b);
    return na && nb && na->vip > nb->vip;
}

// Runs the opposite way to the VIP order: level 5 comes before level 8, and equal levels give
// false both ways.
bool Neighbor::equalNeighborLevel(engine::Ref* a, engine::Ref* b) {
    auto* na = dynamic_cast<Neighbor*>(a);
    auto* nb = dynamic_cast<Neighbor*>(b);
    return na && nb && na->level < nb->level;
}
