// The numbered sound effects: preloaded once, played only while the player has sound effects on.
#pragma once

#include <array>

#include "shell/hub/Singleton.h"

class SoundEffects : public Singleton<SoundEffects> {
public:
    SoundEffects() = default;

    static SoundEffects* create() { return instance(); }

    // The files of effects 0 to 12, by number.
    static const std::array<const char*, 13>& files();

    // Preloads the numbered effects and the slot machine's roll.
    void loadResoure();
    // Plays effect number once when the hub's sound switch is on; a number outside 0 to 12 plays nothing.
    void play(int number);
};
