// Reading of a "drinkConfig" row.
#include "data/DrinkConfig.h"

// Gives each newly built record its own list, while create copies only the three numbers.
DrinkConfig::DrinkConfig() : items(newList()) {}

DrinkConfig* DrinkConfig::create(const ConfigRow& row) {
    auto* r = new DrinkConfig();
    r->rank = intOf(row, "rank");
    r->level = intOf(row, "level");
    r->coins = decimalIntOf(row, "coins");
    return r;
}
