// Reading a party guest.
#include "party/PartyPlayerObject.h"

#include "net/ReplyValues.h"

// Copies the server's texts into a new guest, turning the numbers and tile coordinates into their
// types, and hands it back autoreleased, so a caller who keeps it must retain it.
PartyPlayerObject* PartyPlayerObject::create(const engine::Dictionary* dict) {
    auto* guest = new PartyPlayerObject();
    guest->attire = ReplyValues::text(dict, "attire");
    guest->name = ReplyValues::text(dict, "name");
    guest->icon = ReplyValues::text(dict, "icon");
    guest->uid = ReplyValues::integer(dict, "uid");
    guest->lvl = ReplyValues::integer(dict, "lvl");
    guest->position = engine::Point(static_cast<float>(ReplyValues::integer(dict, "x")),
                                    static_cast<float>(ReplyValues::integer(dict, "y")));
    guest->it = ReplyValues::integer(dict, "it");
    guest->pl = ReplyValues::integer(dict, "pl");
    guest->op = ReplyValues::integer(dict, "op");
    guest->vip = ReplyValues::integer(dict, "vip");
    guest->cl = ReplyValues::integer(dict, "cl");
    // Seat data left over from an earlier sitting is cleared, so a standing guest with op 11 never
    // points at furniture.
    if (guest->op != kSeated) {
        guest->it = 0;
        guest->pl = 0;
    }
    guest->autorelease();
    return guest;
}
