// One piece of garbage a visitor dropped in a club: where it lies, who dropped it and its picture.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Garbage : public engine::Ref {
public:
    Garbage() = default;

    // An autoreleased record from one entry of "getGarbages" or "dropGarbage": "id", "dropID", "x",
    // "y", "objIDOfPlayer", "skin", each an integer text (missing: 0). Null without a dictionary.
    static Garbage* create(const engine::Dictionary* entry);

    int id = 0;              // garbage id; -1 in a drop reply means the drop failed
    int dropID = 0;          // the player who dropped it
    int x = 0;               // tile column
    int y = 0;               // tile row
    int objIDOfPlayer = 0;   // the club's owner
    int skin = 0;            // picture 1 to 4
    int droppedByOther = 0;  // 1 when someone else than the viewing player dropped it
};
