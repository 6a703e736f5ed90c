// Reading of a "task" or "dailytask" row.
#include "data/TaskConfig.h"

// Serves both task tables: the columns are read the same way for either, and the caller supplies
// the one value that the row does not hold.
TaskConfig* TaskConfig::create(const ConfigRow& row, int index) {
    auto* r = new TaskConfig();
    r->code = textOf(row, "code");
    r->type = intOf(row, "type");
    r->unlock = intOf(row, "unlock");
    r->parent = textOf(row, "parent");
    r->name = textOf(row, "name");
    r->desc = textOf(row, "desc");
    r->reward = textOf(row, "reward");
    r->rewarddesc = textOf(row, "rewarddesc");
    r->goaltype = textOf(row, "goaltype");
    r->goalcode = textOf(row, "goalcode");
    r->gpay = intOf(row, "gpay");
    r->goalnum = intOf(row, "goalnum");
    r->xp = intOf(row, "xp");
    r->coins = intOf(row, "coins");
    // The third row of "task" gets 2 here; daily tasks share 0, so index cannot tell them apart.
    r->index = index;
    return r;
}
