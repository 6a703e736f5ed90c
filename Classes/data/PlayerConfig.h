// The "player" table row of one level.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class PlayerConfig : public engine::Ref {
public:
    PlayerConfig() = default;
    // A copy shares the row's "system" list and holds its own reference to it.
    PlayerConfig(const PlayerConfig& other);
    PlayerConfig& operator=(const PlayerConfig& other);

    int level = 0;                         // "level": the table's key
    int xp = 0;                            // "xp": experience that fills this level's bar
    int cp = 0;                            // "cp": stamina capacity at this level
    int friends = 0;                       // "friends": most friends at this level
    engine::RefPtr<engine::Array> system;  // "system": the row's JSON array, parsed; null when none
};
