// The hub's player records: who is shown and the own player's hot bracket.
#include "shell/hub/GlobalPlayers.h"

#include "engine/core/String.h"

namespace {

// Below this hot value the bracket is 1, then 2, 3, 4; above the last it is 5.
constexpr int kSuperLevelTops[] = {30, 75, 150, 250};

}  // namespace

bool GlobalPlayers::isHome() const { return engine::String(ownUserId).intValue() == shownOwnerId; }

int GlobalPlayers::calSuperLv() const {
    int level = 1;
    for (int top : kSuperLevelTops) {
        if (ownPlayer.res.hot <= top) return level;
        ++level;
    }
    return level;
}
