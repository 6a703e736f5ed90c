// The other features' records the player logic reaches, as the shell installed them.
#include "data/FeatureStores.h"

#include <utility>

namespace {

FeatureStores::Stores& stores() {
    static FeatureStores::Stores all;
    return all;
}

}  // namespace

void FeatureStores::install(Stores s) { stores() = std::move(s); }

void FeatureStores::putBuilding(Building* building) {
    if (stores().putBuilding) stores().putBuilding(building);
}

engine::Array* FeatureStores::eventTitles() { return stores().eventTitles ? stores().eventTitles() : nullptr; }

void FeatureStores::starStatus(engine::String* code, int hireState, std::int64_t restEnd) {
    if (stores().starStatus) stores().starStatus(code, hireState, restEnd);
}

engine::String* FeatureStores::takeReward(engine::Dictionary* reward, bool show) {
    return stores().takeReward ? stores().takeReward(reward, show) : nullptr;
}

bool FeatureStores::checkHp(int need, bool force) { return stores().checkHp ? stores().checkHp(need, force) : false; }

void FeatureStores::reloadClub() {
    if (stores().reloadClub) stores().reloadClub();
}

engine::Array* FeatureStores::changeItems(const engine::Array* entries) {
    return stores().changeItems ? stores().changeItems(entries) : nullptr;
}

int FeatureStores::readClubSize(const engine::Dictionary* res) {
    return stores().readClubSize ? stores().readClubSize(res) : 0;
}
