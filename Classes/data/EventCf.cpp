// Reading of an "event" row.
#include "data/EventCf.h"

// Copies a row into a new record by key; start and ent are kept as text and are not parsed here.
EventCf* EventCf::create(const ConfigRow& row) {
    auto* r = new EventCf();
    r->eventid = intOf(row, "eventid");
    r->title = textOf(row, "title");
    r->icon = textOf(row, "icon");
    r->content = textOf(row, "content");
    r->award = textOf(row, "award");
    r->start = textOf(row, "start");
    r->ent = textOf(row, "ent");
    r->forever = intOf(row, "forever");
    return r;
}
