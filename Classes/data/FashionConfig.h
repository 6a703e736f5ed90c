// One outfit, a row of the "fashion" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class FashionConfig : public ConfigRecord {
public:
    FashionConfig() = default;

    // A new row holding one reference for the caller.
    static FashionConfig* create(const ConfigRow& row);

    // The gold price the shop asks: half of the stored price (rounded toward zero) while the row is
    // discounted. The stored price is never changed.
    int currentCash() const { return discounted ? cash / 2 : cash; }

    std::string code;         // "code": outfit code ("n..." male, "v..." female), the table's key
    std::string icon;         // "icon": icon picture name
    int charm = 0;            // "charm"
    int sex = 0;              // "sex": who wears it; the wardrobe lists filter by it
    int cash = 0;             // "cash": the undiscounted gold price as the bundle gives it
    int coins = 0;            // "coins": price in coins
    int card = 0;             // "card"
    bool owned = false;       // the logged-in player owns it (cleared at login, set by the player load)
    int sale = 0;             // "sale": 1 when the shop offers it
    int vip = 0;              // "vip": VIP level needed
    bool discounted = false;  // set while the discount switch halves the gold price (see currentCash)
};
