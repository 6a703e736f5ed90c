// The taken-pack lists the player record keeps (",3,7,"): the one reader and the one writer of their texts.
#pragma once

#include <string>

class TakenPacks {
public:
    // Whether the list holds n, as "," n "," (so 5 is not found in ",57,").
    static bool contains(const std::string& list, int n);
    // Appends n and a comma; an empty list becomes "," first.
    static void add(std::string& list, int n);
};
