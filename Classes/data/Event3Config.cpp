// Reading of an "event3" row.
#include "data/Event3Config.h"

// Keeps each reward column twice, as its raw text and as parsed entries.
Event3Config::Event3Config() : rewards(newList()) {}

Event3Config* Event3Config::create(const ConfigRow& row) {
    auto* r = new Event3Config();
    r->day = textOf(row, "day");
    r->cash1 = intOf(row, "cash1");
    r->reward1 = textOf(row, "reward1");
    r->cash2 = intOf(row, "cash2");
    r->reward2 = textOf(row, "reward2");
    r->cash3 = intOf(row, "cash3");
    r->reward3 = textOf(row, "reward3");
    // Appends the entries themselves, so the single flat list no longer shows which column an
    // entry came from.
    for (const char* key : {"reward1", "reward2", "reward3"}) r->rewards->addObjectsFromArray(listOf(row, key).get());
    return r;
}
