// One furniture or decoration kind of the "build" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class BuildConfig : public ConfigRecord {
public:
    // Type texts of the "type" field.
    static inline const std::string TYPE_WALL = "wall";
    static inline const std::string TYPE_FLOOR = "floor";
    static inline const std::string TYPE_CHAIR = "chair";
    static inline const std::string TYPE_DANCE = "dance";
    static inline const std::string TYPE_ORNAMENT = "ornament";
    static inline const std::string TYPE_SOUND = "sound";
    static inline const std::string TYPE_BAR = "bar";
    static inline const std::string TYPE_DOOR = "door";

    BuildConfig();
    // Copies share the seat point list and carry the discounted flag.
    BuildConfig(const BuildConfig&) = default;
    BuildConfig& operator=(const BuildConfig&) = default;

    // A new row holding one reference for the caller.
    static BuildConfig* create(const ConfigRow& row);

    // The price the shop asks: half of the stored price (rounded toward zero) while the row is
    // discounted. The stored price is never changed, so the discount can come and go without loss.
    int currentPrice() const { return discounted ? price / 2 : price; }

    std::string code;                    // "code": the build table's key
    int width = 0;                       // "width": footprint width in tiles
    int height = 0;                      // "height": footprint height in tiles
    std::string skincode;                // "skincode": picture layout of the item on the club map
    std::string icon;                    // "icon": icon picture name
    int price = 0;                       // "price": the undiscounted shop price as the bundle gives it
    int sellPrice = 0;                   // "sellPrice": paid back when the item is sold
    std::string type;                    // "type": one of the TYPE_ texts; groups the shop lists
    int degree = 0;                      // "degree"
    int buytype = 0;                     // "buytype": currency of the price, 1 coins, 0 gold
    int sit = 0;                         // "sit"
    std::string effect;                  // "effect"
    int pointNum = 0;                    // "pointNum"
    int x1 = 0;                          // "x1"
    int y1 = 0;                          // "y1"
    int x2 = 0;                          // "x2"
    int y2 = 0;                          // "y2"
    int unlock = 0;                      // "unlock": player level needed to buy it
    int rectWidth = 0;                   // "rectWidth"
    int rectHeight = 0;                  // "rectHeight"
    int rectOrgin = 0;                   // "rectOrgin"
    int sale = 0;                        // "sale": 1 when the shop lists offer it
    engine::RefPtr<engine::Array> acts;  // "acts": ActConfig seat points in seat order, never null
    int vip = 0;                         // "vip": VIP level needed to buy it
    int luxury = 0;                      // "luxury"
    bool discounted = false;             // set while the discount switch halves the price (see currentPrice)
    int onwall = 0;                      // "onwall": 1 for an item placed on a wall
};
