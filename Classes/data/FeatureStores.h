// The records of other features the player logic writes or reads, reached without including their logic.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

class Building;

// Filled at start-up by the shell's navigation; with nothing installed a write is dropped and a read is null.
class FeatureStores {
public:
    struct Stores {
        // A building the player was given goes to the own club's stock.
        std::function<void(Building* building)> putBuilding;
        // The event pages as the last load left them (null for none).
        std::function<engine::Array*()> eventTitles;
        // A star guest's hire state and the end of its rest (seconds), by its code.
        std::function<void(engine::String* code, int hireState, std::int64_t restEnd)> starStatus;
        // Gives a reward record and returns its text, owned by the caller (the item logic's takeReward).
        std::function<engine::String*(engine::Dictionary* reward, bool show)> takeReward;
        // Applies item count changes and returns the changed items, owned by the caller (changeItemByArray).
        std::function<engine::Array*(const engine::Array* entries)> changeItems;
        // Whether the stamina covers a need, offering stamina items when short (the item logic's checkHp).
        std::function<bool(int need, bool force)> checkHp;
        // The club's furniture and drinks load again when the club is next shown.
        std::function<void()> reloadClub;
        // The own club's size from the player's resources replaces the stored one; returns the guests it seats.
        std::function<int(const engine::Dictionary* res)> readClubSize;
    };

    static void install(Stores stores);

    static void putBuilding(Building* building);
    static engine::Array* eventTitles();
    static void starStatus(engine::String* code, int hireState, std::int64_t restEnd);
    // Null with nothing installed.
    static engine::String* takeReward(engine::Dictionary* reward, bool show);
    static engine::Array* changeItems(const engine::Array* entries);
    // False with nothing installed.
    static bool checkHp(int need, bool force);
    static void reloadClub();
    // 0 with nothing installed.
    static int readClubSize(const engine::Dictionary* res);
};
