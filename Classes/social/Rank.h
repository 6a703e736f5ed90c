// One line of a ranking list: the ranked player, the ranked value and the position.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "social/Neighbor.h"

namespace engine {
class Dictionary;
}

class Rank : public engine::Ref {
public:
    Rank() = default;

    // A new line from a reply dictionary of texts; the caller owns its one reference (it is not
    // autoreleased). A line without "nei" still holds a player record, an empty one (id -1).
    static Rank* create(const engine::Dictionary* dict);

    int id = 0;                    // "id"
    std::string nickName;          // "nickName"
    std::string head;              // "head": head picture name
    std::string attire;            // "attire"
    int num = 0;                   // "num": the ranked value, a decimal text whose fraction is dropped
    int no = 0;                    // "no": position in the ranking
    engine::RefPtr<Neighbor> nei;  // "nei": the ranked player as a full record
};
