// The privileges of one VIP level, a row of the "vip" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class VipConfig : public ConfigRecord {
public:
    VipConfig();

    // A new row holding one reference for the caller.
    static VipConfig* create(const ConfigRow& row);

    int lv = 0;                              // "lv": VIP level, the table's key
    int fightTime = 0;                       // "fightTime": hooligan chases allowed a day
    int addDrink = 0;                        // "addDrink": added to the drink income bonus of a sale
    int employeeTime = 0;                    // "employeeTime"
    int effectParty = 0;                     // "effectParty"
    int vipBuild = 0;                        // "vipBuild"
    int vipFashion = 0;                      // "vipFashion"
    int partyTold = 0;                       // "partyTold"
    int kingSound = 0;                       // "kingSound"
    int protect = 0;                         // "protect"
    int everProtect = 0;                     // "everProtect"
    int taskRefresh = 0;                     // "taskRefresh"
    int partyDrink = 0;                      // "partyDrink"
    double cdDrink = 0;                      // "cdDrink": a decimal number, not truncated
    int onepoint = 0;                        // "onepoint"
    int exp = 0;                             // "exp"
    std::string desc;                        // "desc": kept whole
    engine::RefPtr<engine::Array> descList;  // "desc" parsed as a JSON array, never null
};
