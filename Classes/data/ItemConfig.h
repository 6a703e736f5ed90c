// One item kind, a row of the "item" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class ItemConfig : public ConfigRecord {
public:
    ItemConfig() = default;
    ItemConfig(const ItemConfig&) = default;
    // Copies all sixteen fields; owned items and drink level items embed a row this way.
    ItemConfig& operator=(const ItemConfig&) = default;

    // A new row holding one reference for the caller.
    static ItemConfig* create(const ConfigRow& row);

    std::string code;   // "code": item code such as "item11", the item table's key
    std::string skin;   // "skin": picture name
    std::string icon;   // "icon": icon picture name
    int buytype = 0;    // "buytype": currency of the price
    int price = 0;      // "price": shop price
    int sellprice = 0;  // "sellprice": paid back when sold
    int type = 0;       // "type": item shop type, the shop lists filter by it
    int sale = 0;       // "sale": 1 when the item shop offers it
    int used = 0;       // "used"
    int card = 0;       // "card"
    int vip = 0;        // "vip": VIP level needed
    int hot = 0;        // "hot": 1 for the hot list
    int discount = 0;   // "discount": above 0 for the discount list
    int commend = 0;    // "commend": 1 for the recommended list
    std::string json;   // "json": kept whole
    int box = 0;        // "box": 1 for a box item whose use yields contents
};
