// Reading of a "secWork" row.
#include "data/SecWorkConfig.h"

// Fills a new record from one row; coins, time, min and max may be written as decimals and lose
// their fraction, so 2.9 becomes 2.
SecWorkConfig* SecWorkConfig::create(const ConfigRow& row) {
    auto* r = new SecWorkConfig();
    r->work = textOf(row, "work");
    r->coins = decimalIntOf(row, "coins");
    r->time = decimalIntOf(row, "time");
    r->min = decimalIntOf(row, "min");
    r->max = decimalIntOf(row, "max");
    r->unlock = intOf(row, "unlock");
    return r;
}
