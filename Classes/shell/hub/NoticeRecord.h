// A system notice as the shell's marquees queue and show it; the friends feature's notice record is one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

class NoticeRecord : public engine::Ref {
public:
    int id = 0;             // "id"
    std::string msg;        // "msg": the notice text
    std::string color;      // "color": the text colour as a hexadecimal RGB text
    std::int64_t time = 0;  // "time": server seconds until which the notice is shown and repeated
    int diff = 0;           // "diff": seconds of pause after a showing before the next
    int repeat = 0;         // passes per showing

    // An autoreleased copy of every field, of the record's own kind.
    virtual NoticeRecord* copyRecord() const = 0;
};
