// Reading of a "vip" row.
#include "data/VipConfig.h"

// Copies one row field by field into a new record: whole numbers, apart from cdDrink and the
// description. The constructor puts a list in place first, so descList is set even before create()
// fills it.
VipConfig::VipConfig() : descList(newList()) {}

VipConfig* VipConfig::create(const ConfigRow& row) {
    auto* r = new VipConfig();
    r->lv = intOf(row, "lv");
    r->fightTime = intOf(row, "fightTime");
    r->addDrink = intOf(row, "addDrink");
    r->employeeTime = intOf(row, "employeeTime");
    r->effectParty = intOf(row, "effectParty");
    r->vipBuild = intOf(row, "vipBuild");
    r->vipFashion = intOf(row, "vipFashion");
    r->partyTold = intOf(row, "partyTold");
    r->kingSound = intOf(row, "kingSound");
    r->protect = intOf(row, "protect");
    r->everProtect = intOf(row, "everProtect");
    r->taskRefresh = intOf(row, "taskRefresh");
    r->partyDrink = intOf(row, "partyDrink");
    r->cdDrink = doubleOf(row, "cdDrink");
    r->onepoint = intOf(row, "onepoint");
    r->exp = intOf(row, "exp");
    r->desc = textOf(row, "desc");
    // The same column is read twice: the raw text above, the parsed list here.
    r->descList = listOf(row, "desc");
    return r;
}
