// What the items and the heartbeat ask of the drinks, reached without including them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Filled at start-up by the shell's navigation; with nothing installed a call does nothing.
class DrinkServices {
public:
    struct Services {
        // The upgrade of the owned drink of that code ends then (an upgrade item was used).
        std::function<void(const std::string& code, std::int64_t upgradeTime)> setUpgradeTime;
        // Every open drink is filled to its capacity (the restock item).
        std::function<void()> fillOpenDrinks;
        // The recipe of an item use's reply "p" opens its drink (the item logic's learnRecipe).
        std::function<void(const engine::Dictionary* p)> learnRecipe;
        // The heartbeat's "vipDrink" entries open their drinks.
        std::function<void(const engine::Array* entries)> openVipDrinks;
        // The heartbeat's check of a finished tankage extension.
        std::function<void()> checkTankageUp;
    };

    static void install(Services services);

    static void setUpgradeTime(const std::string& code, std::int64_t upgradeTime);
    static void fillOpenDrinks();
    static void learnRecipe(const engine::Dictionary* p);
    static void openVipDrinks(const engine::Array* entries);
    static void checkTankageUp();
};
