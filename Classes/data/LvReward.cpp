// Reading of a "lvReward" row.
#include "data/LvReward.h"

LvReward* LvReward::create(const ConfigRow& row) {
    auto* r = new LvReward();
    r->lv = intOf(row, "lv");
    r->reward = textOf(row, "reward");
    return r;
}
