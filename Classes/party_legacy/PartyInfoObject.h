// The older party room's record (message 108): its name, host, times, heat, pool and voice permission.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class PartyInfoObject : public engine::Ref {
public:
    // An autoreleased record of the reply's texts (missing keys read as empty or 0).
    static PartyInfoObject* createWith(const engine::Dictionary* dict);

    std::string city;  // "city"
    int ct = 0;        // "ct": start, server seconds
    int ds = 0;        // "ds": length in seconds
    std::string name;  // "name"
    std::string icon;  // "icon": the host's picture frame
    std::string cn;    // "cn": the host's name
    int hot = 0;       // "hot"
    int partyId = 0;   // set by the hub
    int pool = 0;      // "pool"
    int uid = 0;       // "uid": the host
    int system = 0;    // "system"
    int mic = 0;       // "mic": 0 turns voice messages off
};
