// Reading an event-list entry.
#include "events/EventTitle.h"

#include "net/ReplyValues.h"

// Builds autoreleased titles, either empty or from a list entry, so a caller that keeps one must
// retain it. The info field is left null for later.
EventTitle* EventTitle::create() {
    auto* t = new EventTitle();
    t->autorelease();
    return t;
}

EventTitle* EventTitle::create(const engine::Dictionary* entry) {
    EventTitle* t = create();
    t->countValue = ReplyValues::integer(entry, "countValue");
    t->name = ReplyValues::text(entry, "name");
    t->describe = ReplyValues::text(entry, "describe");
    // The close time alone decides: an entry with only an open time still reads as permanent.
    if (ReplyValues::has(entry, "closeTimeStr"))
        t->period = ReplyValues::text(entry, "openTimeStr") + "至" + ReplyValues::text(entry, "closeTimeStr");
    else t->period = "永久";
    return t;
}
