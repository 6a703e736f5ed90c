// A guest of a party room as the party server reports it.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class PartyPlayerObject : public engine::Ref {
public:
    static constexpr int kStanding = 11;  // op: standing or walking
    static constexpr int kSeated = 12;    // op: seated

    PartyPlayerObject() = default;

    // An autoreleased guest from a dictionary of texts. A guest who is not seated holds no seat: it and
    // pl are 0 unless op is 12.
    static PartyPlayerObject* create(const engine::Dictionary* dict);

    std::string attire;      // "attire": the avatar's outfit
    std::string name;        // "name"
    std::string icon;        // "icon": head picture
    int uid = 0;             // "uid": the key by which the room finds a guest
    int lvl = 0;             // "lvl"
    engine::Point position;  // "x", "y": the tile, as floats
    int it = 0;              // "it": server id of the furniture sat on
    int pl = 0;              // "pl": seat index on it
    int op = 0;              // "op": 11 standing, 12 seated
    int vip = 0;             // "vip"
    int cl = 0;              // "cl": handed on to the avatar record
};
