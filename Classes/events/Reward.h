// One reward line of a task: what it gives (a drink, an item, furniture), how many, and its icon.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Reward : public engine::Ref {
public:
    static constexpr int kDrink = 1;
    static constexpr int kItem = 2;
    static constexpr int kFurniture = 3;
    // Further item kinds (gold and party-point lines name an item row too).
    static constexpr int kItemCash = 4;
    static constexpr int kItemPoint = 5;

    Reward() = default;

    // An autoreleased line from {"code", "type", "num"}; the icon comes from the code's table row (the
    // drink row at level 1, the item row or the furniture row), empty when the row or the kind is unknown.
    static Reward* create(const engine::Dictionary* entry);

    int type = 0;      // "type": 1 drink, 2, 4 and 5 item, 3 furniture
    std::string code;  // "code"
    int num = 0;       // "num"
    std::string icon;  // icon picture name of the code's row
};
