// One gate reply, read into its fields.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class GateNet : public engine::Ref {
public:
    GateNet() = default;
    // An autoreleased record of the reply: a missing text reads as empty, a missing number as 0. "res" is
    // taken as the object itself, whatever its kind (none when missing).
    static GateNet* create(const engine::Dictionary* reply);

    std::string curRes = "0.0.0";     // the resource version the packs bring
    engine::RefPtr<engine::Ref> res;  // the names of the packs to fetch, in order
    int curCode = 0;                  // the newest program version code
    std::string note;                 // state 0: the message; state 1: the change notes as a JSON array text
    int state = 1;
    int serverID = 1;
    std::string serverName;
    std::string updateUrl;
    std::string assetUrl;
    std::string serverUrl;
    std::string uploadUrl;
    std::string downPhotoUrl;
    bool hasDownPhotoUrl = false;  // the reply carries "downPhotoUrl"
};
