// Reading of a "drinkRank" row.
#include "data/DrinkRank.h"

// Allocates a record and fills its six fields from the row, each read as an integer by key.
DrinkRank* DrinkRank::create(const ConfigRow& row) {
    auto* r = new DrinkRank();
    r->rank = intOf(row, "rank");
    r->cups = intOf(row, "cups");
    r->level = intOf(row, "level");
    r->coins = intOf(row, "coins");
    r->cd = intOf(row, "cd");
    r->cash = intOf(row, "cash");
    return r;
}
