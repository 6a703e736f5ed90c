// A club record starts with no size, no furniture and no coverings.
#include "club/Bar.h"

#include "net/ReplyValues.h"

// Fills a club's land size and scene level from reply values held to the map's limits, and works
// out the guest rate from the land.
Bar::Bar() : builds(engine::Array::create()) {}

void Bar::readSize(const engine::Dictionary* from, const Bar* previous) {
    col = ReplyValues::integerWithin(from, "col", 0, kMaxTiles, previous ? previous->col : 0);
    row = ReplyValues::integerWithin(from, "row", 0, kMaxTiles, previous ? previous->row : 0);
    sceneLevel = ReplyValues::integerWithin(from, "sceneLevel", 0, kMaxSceneLevel, previous ? previous->sceneLevel : 0);
}

// 10 columns by 12 rows give 120 tiles and so 960 guests.
int Bar::guestsOf(int columns, int rows) {
    return ReplyValues::product(ReplyValues::product(columns, rows), kGuestsPerTile);
}
