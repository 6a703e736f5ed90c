// The configuration rows whose records other features declare: they read them, and answer for them.
#pragma once

#include <functional>

namespace engine {
class Dictionary;
class Ref;
}  // namespace engine

class ConfigRow;
class Music;
class PartyDrink;

// Filled at start-up by the shell's navigation. With nothing installed no such row is read, a stored record
// answers null and a price 0.
class ConfigParts {
public:
    struct Parts {
        // Puts the song of a "music" row into the song table under its code.
        std::function<void(const ConfigRow& row, engine::Dictionary* songs)> readSong;
        // Puts the party row of a "partyEvent" row into the party table under its code and, for a party drink
        // (type 4), into the drink table under its param.
        std::function<void(const ConfigRow& row, engine::Dictionary* parties, engine::Dictionary* drinks)> readPartyRow;
        // A stored song as its record; null when it is none.
        std::function<Music*(engine::Ref* stored)> song;
        // A new autoreleased party drink from a stored party row, named from the language table; null when
        // it is none.
        std::function<engine::Ref*(const engine::Ref* stored)> partyDrink;
        // A party drink made above as its record; null when it is none.
        std::function<PartyDrink*(engine::Ref* made)> asPartyDrink;
        // "num" of the first entry of a stored party row's pay list; 0 when none.
        std::function<int(const engine::Ref* stored)> partyDrinkPay;
    };

    static void install(Parts parts);

    static void readSong(const ConfigRow& row, engine::Dictionary* songs);
    static void readPartyRow(const ConfigRow& row, engine::Dictionary* parties, engine::Dictionary* drinks);
    static Music* song(engine::Ref* stored);
    static engine::Ref* partyDrink(const engine::Ref* stored);
    static PartyDrink* asPartyDrink(engine::Ref* made);
    static int partyDrinkPay(const engine::Ref* stored);
};
