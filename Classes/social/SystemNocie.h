// One system notice of the notice marquee: its text and colour, until when it shows and how often.
#pragma once

#include "shell/hub/NoticeRecord.h"

namespace engine {
class Dictionary;
}

class SystemNocie : public NoticeRecord {
public:
    SystemNocie() = default;

    // A new record from a reply dictionary ("id", "msg", "color", "time", "diff"), showing once per
    // showing; the caller owns its one reference (it is not autoreleased).
    static SystemNocie* create(const engine::Dictionary* dict);
    // An autoreleased copy of every field of the record.
    static SystemNocie* createWithSystemNoice(const SystemNocie* record);

    // The fields (id, msg, color, time, diff, repeat) are the notice record's.
    NoticeRecord* copyRecord() const override { return createWithSystemNoice(this); }
};
