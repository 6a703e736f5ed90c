// One seat point of a furniture item, read from an entry of the item's "acts" list.
#pragma once

#include "data/ConfigRecord.h"

class ActConfig : public ConfigRecord {
public:
    ActConfig() = default;

    int x = 0;  // "x": tile column of the seat
    int y = 0;  // "y": tile row of the seat
    int d = 0;  // "d": facing of a guest on the seat
};
