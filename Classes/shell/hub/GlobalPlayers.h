// The hub's two player records, who they are and the own club's staff and special guests.
#pragma once

#include <string>

#include "data/Player.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

class GlobalPlayers {
public:
    // The hub's part (Global derives from it); main thread only.
    static GlobalPlayers* get();

    // The club on screen is the player's own: the integer value of ownUserId equals shownOwnerId.
    bool isHome() const;
    // Bracket 1 to 5 of the own player's hot value: up to 30, 75, 150, 250, then above.
    int calSuperLv() const;

    Player ownPlayer;                                       // the logged-in player
    Player shownPlayer;                                     // the player whose club was loaded last
    engine::RefPtr<engine::Dictionary> employeeTable;       // staff records by post number
    engine::RefPtr<engine::Dictionary> superCustomerTable;  // the own club's special guests
    std::string ownUserId;                                  // login reply "p" "id"; "-1" once the session ended
    int shownOwnerId = 0;                                   // id of the loaded player
};
