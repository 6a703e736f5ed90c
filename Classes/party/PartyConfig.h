// One row of the party configuration table "partyEvent".
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class PartyConfig : public engine::Ref {
public:
    PartyConfig() = default;

    // A new row from a dictionary of texts; the caller owns its one reference.
    static PartyConfig* create(const engine::Dictionary* dict);

    std::string code;        // "code": the table's key
    std::string param;       // "param": second key of the rows of type 4
    std::string name;        // "name"
    int type = 0;            // "type"
    std::string pay;         // "pay": price list as JSON text, [{"code", "num"}]
    int point = 0;           // "point"
    std::string reward;      // "reward"
    std::string goalreward;  // "goalreward"
    std::string goalcost;    // "goalcost"
    std::string icon;        // "icon"
};
