// Another player as a friend, neighbour, hired employee or search result.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Neighbor : public engine::Ref {
public:
    Neighbor() = default;

    // A new record from a reply dictionary of texts; the caller owns its one reference (it is not
    // autoreleased). A key the server always sends but that is missing keeps the constructor's value
    // (id -1, level 1, employerID -1), so a short reply never names player 0 as an employer.
    static Neighbor* create(const engine::Dictionary* dict);

    // Sort orders for the engine array sort: higher VIP level first; lower level first.
    // An object that is not a Neighbor never sorts before another.
    static bool equalNeighborVip(engine::Ref* a, engine::Ref* b);
    static bool equalNeighborLevel(engine::Ref* a, engine::Ref* b);

    int id = -1;                 // "id": ids of 100 or less are built-in system friends
    int level = 1;               // "level"
    int degree = 0;              // "degree"
    std::string nickName;        // "nickName"
    std::string icon;            // "icon": head picture name
    std::string headIcon;        // a copy of icon made by create
    int coins = 0;               // "coins"
    int employerID = -1;         // "employerID": the player who hired this one; -1 when none
    std::int64_t hiredTime = 0;  // "hiredTime": end of the hire, server seconds
    int gender = 0;              // "gender": 1 man, 0 woman
    std::string city;            // "city"
    std::string province;        // "province"
    std::string attire;          // "attire": read only when present
    std::int64_t loginTime = 0;  // "loginTime": last login, server seconds; 0 never
    int dis = 0;                 // "dis": distance in metres
    int origin = 0;              // set by the finder: 3 recommended, 1 nearby, 2 shaken, 0 otherwise
    int vip = 0;                 // "vip"
    int visited = 0;             // "visited": 1 shows the visited mark
    std::string signText;        // "signText"
};
