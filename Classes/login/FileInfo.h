// One progress record of a resource-pack download or unpack, posted to the update screens.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class FileInfo : public engine::Ref {
public:
    FileInfo() = default;
    // An autoreleased record: empty name, zeros, both flags false.
    static FileInfo* create();

    std::string name;
    int done = 0;            // bytes on disk, the resumed part included
    int total = 0;           // bytes of the whole file
    int speed = 0;           // bytes per millisecond since the previous record
    bool unzipping = false;  // the packs are being unpacked
    bool finished = false;
};
