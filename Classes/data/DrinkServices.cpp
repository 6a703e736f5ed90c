// The drinks' services, as the shell installed them.
#include "data/DrinkServices.h"

#include <utility>

namespace {

// Forwards each request to a callback held in one shared set, which is created empty on first use.
// Installing replaces the whole set, so a callback left empty in the new one turns its request
// into a no-op even if it was set before.
DrinkServices::Services& services() {
    static DrinkServices::Services all;
    return all;
}

}  // namespace

void DrinkServices::install(Services s) { services() = std::move(s); }

void DrinkServices::setUpgradeTime(const std::string& code, std::int64_t upgradeTime) {
    if (services().setUpgradeTime) services().setUpgradeTime(code, upgradeTime);
}

void DrinkServices::fillOpenDrinks() {
    if (services().fillOpenDrinks) services().fillOpenDrinks();
}

void DrinkServices::learnRecipe(const engine::Dictionary* p) {
    if (services().learnRecipe) services().learnRecipe(p);
}

void DrinkServices::openVipDrinks(const engine::Array* entries) {
    if (services().openVipDrinks) services().openVipDrinks(entries);
}

void DrinkServices::checkTankageUp() {
    if (services().checkTankageUp) services().checkTankageUp();
}
