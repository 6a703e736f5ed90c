// The sex of a new character in the character creation window.
#pragma once

#include <cstdint>

enum Gender : std::int32_t { GenderMan = 1, GenderWoman = 2 };
