// Reading a garbage record from a reply entry.
#include "club/Garbage.h"

#include "net/ReplyValues.h"

// Leaves droppedByOther at 0, since the entry is not asked for it. The record is autoreleased, so
// a caller that keeps it must retain it.
Garbage* Garbage::create(const engine::Dictionary* entry) {
    if (!entry) return nullptr;
    auto* g = new Garbage();
    g->autorelease();
    g->id = ReplyValues::integer(entry, "id");
    g->dropID = ReplyValues::integer(entry, "dropID");
    g->x = ReplyValues::integer(entry, "x");
    g->y = ReplyValues::integer(entry, "y");
    g->objIDOfPlayer = ReplyValues::integer(entry, "objIDOfPlayer");
    g->skin = ReplyValues::integer(entry, "skin");
    return g;
}
