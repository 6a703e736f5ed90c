// Copying a player level row.
#include "data/PlayerConfig.h"

// Ref() gives the copy a fresh base; the row's values come through the assignment below.
PlayerConfig::PlayerConfig(const PlayerConfig& other) : engine::Ref() { *this = other; }

// The base Ref is left out, so a row overwritten in place keeps its own reference count.
PlayerConfig& PlayerConfig::operator=(const PlayerConfig& other) {
    level = other.level;
    xp = other.xp;
    cp = other.cp;
    friends = other.friends;
    system = other.system;
    return *this;
}
