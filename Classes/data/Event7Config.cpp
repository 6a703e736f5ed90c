// Reading of an "event7" row.
#include "data/Event7Config.h"

// Turns a row into a record whose rewards stay grouped by column.
Event7Config::Event7Config() : rewards(newList()) {}

Event7Config* Event7Config::create(const ConfigRow& row) {
    auto* r = new Event7Config();
    r->day = intOf(row, "day");
    // Adds each list as one element, so the key order fixes the index: 0 to 2 are the tasks'
    // rewards, 3 is the day's own.
    for (const char* key : {"reward1", "reward2", "reward3", "reward"}) r->rewards->addObject(listOf(row, key).get());
    r->taskdesc1 = textOf(row, "taskdesc1");
    r->taskdesc2 = textOf(row, "taskdesc2");
    r->taskdesc3 = textOf(row, "taskdesc3");
    r->rewardDesc1 = textOf(row, "rewardDesc1");
    r->rewardDesc2 = textOf(row, "rewardDesc2");
    r->rewardDesc3 = textOf(row, "rewardDesc3");
    r->rewardDesc = textOf(row, "rewardDesc");
    return r;
}
