// The result of a drive-away-hooligans game, carried to the result box.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class DefendMessage : public engine::Ref {
public:
    DefendMessage() = default;

    // An autoreleased all-zero record.
    static DefendMessage* create();
    // An autoreleased record from the "playGame" reply's "p": "coins", "xp", "win" (non-zero wins).
    static DefendMessage* create(const engine::Dictionary* p);

    int coins = 0;            // coins won
    int experience = 0;       // experience won
    std::string itemPicture;  // item picture frame name; no producer sets it
    std::string itemName;     // item name; no producer sets it
    bool won = false;
};
