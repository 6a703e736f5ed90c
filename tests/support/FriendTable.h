// Fills the own friend table with n plain friends (ids from the first one up), for lists that depend on how many there are.
#pragma once

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Ref.h"
#include "social/Neighbor.h"

namespace testsupport {

inline void fillFriendTable(int n, int firstId = 20000) {
    engine::Dictionary& table = PlayerLogic::create()->friendTable;
    table.removeAllObjects();
    for (int i = 0; i < n; ++i) {
        engine::RefPtr<Neighbor> friendOf = engine::adopt(new Neighbor());
        friendOf->id = firstId + i;
        friendOf->level = 3;
        friendOf->nickName = "f" + std::to_string(i);
        friendOf->icon = "head101.png";
        table.setObject(friendOf.get(), friendOf->id);
    }
}

}  // namespace testsupport
