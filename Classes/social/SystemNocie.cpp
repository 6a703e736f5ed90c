// The system-notice record and its copy.
#include "social/SystemNocie.h"

#include "net/ReplyValues.h"

// Builds notice records either from a server reply, owned by the caller, or as autoreleased copies
// of an existing record, so the two results must be released differently.
SystemNocie* SystemNocie::create(const engine::Dictionary* dict) {
    auto* record = new SystemNocie();
    record->id = ReplyValues::integer(dict, "id");
    record->msg = ReplyValues::text(dict, "msg");
    record->color = ReplyValues::text(dict, "color");
    record->time = ReplyValues::seconds(dict, "time");
    record->diff = ReplyValues::integer(dict, "diff");
    record->repeat = 1;
    return record;
}

SystemNocie* SystemNocie::createWithSystemNoice(const SystemNocie* record) {
    auto* copy = new SystemNocie();
    // A null source yields a record with default fields, not a null result.
    if (record) {
        copy->id = record->id;
        copy->msg = record->msg;
        copy->color = record->color;
        copy->time = record->time;
        copy->diff = record->diff;
        copy->repeat = record->repeat;
    }
    copy->autorelease();
    return copy;
}
