// Reading of a "lineReward" row.
#include "data/LineRewardConfig.h"

LineRewardConfig* LineRewardConfig::create(const engine::Dictionary* row) {
    auto* r = new LineRewardConfig();
    r->index = intOf(row, "index");
    r->time = intOf(row, "time");
    r->reward = textOf(row, "reward");
    return r;
}
