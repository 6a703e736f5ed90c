// The two request forms of a furniture item.
#include "club/Building.h"

#include "club/Bar.h"
#include "net/ReplyValues.h"

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace {

// Turns a furniture record into the text dictionaries of its two requests and reads tile numbers
// out of server records. Both request forms write their numbers through putNumber, so 12 leaves as
// the text "12".
void putNumber(engine::Dictionary* d, const char* key, int value) {
    d->setObject(engine::String::createWithFormat("%d", value), key);
}

}  // namespace

int Building::tileOf(const engine::Dictionary* record, const char* key) {
    return ReplyValues::integerWithin(record, key, -1, Bar::kMaxTiles - 1, 0);
}

engine::Dictionary* Building::toAddJson() const {
    auto* d = new engine::Dictionary();
    putNumber(d, "x", x);
    putNumber(d, "y", y);
    putNumber(d, "tmpID", tmpID);
    d->setObject(engine::String::create(code), "code");
    putNumber(d, "dire", dire);
    putNumber(d, "pack", pack);
    putNumber(d, "del", del);
    putNumber(d, "partyNum", partyNum);
    return d;
}

engine::Dictionary* Building::toSaveJson() const {
    auto* d = new engine::Dictionary();
    putNumber(d, "id", id);
    putNumber(d, "x", x);
    putNumber(d, "y", y);
    putNumber(d, "dire", dire);
    putNumber(d, "pack", pack);
    // Sent beside pack so that the entry shows the move as well as the result: an item taken from
    // the club to the depot goes out with pack 1 and oldPack 0.
    putNumber(d, "oldPack", oldPack);
    putNumber(d, "del", del);
    d->setObject(engine::String::create(code), "code");
    putNumber(d, "partyNum", partyNum);
    return d;
}
