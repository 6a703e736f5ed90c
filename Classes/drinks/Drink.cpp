// Reading a club drink from a reply row.
#include "drinks/Drink.h"

#include "net/ReplyValues.h"

// Turns a reply row into a fresh record, overwriting the defaults of the fields it reads, so a
// missing number gives 0 and not the -1 or 1 declared in the class.
Drink* Drink::create(const engine::Dictionary* row) {
    auto* d = new Drink();
    d->level = ReplyValues::integer(row, "level");
    d->id = ReplyValues::integer(row, "id");
    d->tankage = ReplyValues::integer(row, "tankage");
    d->num = ReplyValues::integer(row, "num");
    d->upgradeTime = ReplyValues::seconds(row, "upgradeTime");
    d->objIDOfPlayer = ReplyValues::integer(row, "objIDOfPlayer");
    d->code = ReplyValues::text(row, "code");
    return d;
}
