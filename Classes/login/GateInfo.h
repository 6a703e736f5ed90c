// What the gate reply tells the login window and its update panel: the packs to fetch and their size.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class GateInfo : public engine::Ref {
public:
    GateInfo() = default;

    engine::RefPtr<engine::Array> packs;  // names of the resource packs to download, in order
    std::string notes;                    // change notes: JSON text of an array of lines
    std::string version;                  // the resource version the packs bring
    int minutes = 0;                      // estimated download time
    int megabytes = 0;                    // total size of the packs, at least 1 once sized
};
