// One row of the party configuration table "partyEvent".
#pragma once

#include <string>

#include "data/ConfigRow.h"
#include "engine/core/Ref.h"

class PartyConfig : public engine::Ref {
public:
    PartyConfig() = default;

    // A new row from a row of texts; the caller owns its one reference.
    static PartyConfig* create(const ConfigRow& row);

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
