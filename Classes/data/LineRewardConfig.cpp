// Reading of a "lineReward" row.
#include "data/LineRewardConfig.h"

// Fills a new record from a table row, keeping the reward as unparsed text; the caller owns the
// result.
LineRewardConfig* LineRewardConfig::create(const ConfigRow& row) {
    auto* r = new LineRewardConfig();
    r->index = intOf(row, "index");
    r->time = intOf(row, "time");
    r->reward = textOf(row, "reward");
    return r;
}
