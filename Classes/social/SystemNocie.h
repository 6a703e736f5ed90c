// One system notice of the notice marquee: its text and colour, until when it shows and how often.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class SystemNocie : public engine::Ref {
public:
    SystemNocie() = default;

    // A new record from a reply dictionary ("id", "msg", "color", "time", "diff"), showing once per
    // showing; the caller owns its one reference (it is not autoreleased).
    static SystemNocie* create(const engine::Dictionary* dict);
    // An autoreleased copy of every field of the record.
    static SystemNocie* createWithSystemNoice(const SystemNocie* record);

    int id = 0;         // "id"
    std::string msg;    // "msg": the notice text
    std::string color;  // "color": the text colour as a hexadecimal RGB text
    std::int64_t time = 0;  // "time": server seconds until which the notice is shown and repeated
    int diff = 0;       // "diff": seconds of pause after a showing before the next
    int repeat = 0;     // passes per showing
};
