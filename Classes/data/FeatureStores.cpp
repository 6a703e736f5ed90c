// The other features' records the player logic reaches, as the shell installed them.
#include "data/FeatureStores.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

// Routes the logic's calls to other features through one shared set of callbacks, created empty on
// first use and replaced whole by an install. Each call tests its own callback first, so a partly
// filled set works too. Without a callback, writes do nothing and reads return a neutral value,
// which callers must be ready to handle.
FeatureStores::Stores& stores() {
    static FeatureStores::Stores all;
    return all;
}

}  // namespace

void FeatureStores::install(Stores s) { stores() = std::move(s); }

void FeatureStores::packBuilding(int id, const std::string& code) {
    if (stores().packBuilding) stores().packBuilding(id, code);
}

FeatureStores::ActivityPage FeatureStores::activityPage(const engine::Dictionary* p) {
    // The fallback holds two null pointers, so test the members before using them.
    return stores().activityPage ? stores().activityPage(p) : ActivityPage{};
}

void FeatureStores::starStatus(engine::String* code, int hireState, std::int64_t restEnd) {
    if (stores().starStatus) stores().starStatus(code, hireState, restEnd);
}

engine::String* FeatureStores::takeReward(engine::Dictionary* reward, bool show) {
    return stores().takeReward ? stores().takeReward(reward, show) : nullptr;
}

// The fallback is the refusing answer: without a callback no need counts as covered, not even a
// need of 0.
bool FeatureStores::checkHp(int need, bool force) { return stores().checkHp ? stores().checkHp(need, force) : false; }

void FeatureStores::reloadClub() {
    if (stores().reloadClub) stores().reloadClub();
}

engine::Array* FeatureStores::changeItems(const engine::Array* entries) {
    // Null here means that no callback ran, so check it before walking the result.
    return stores().changeItems ? stores().changeItems(entries) : nullptr;
}

int FeatureStores::readClubSize(const engine::Dictionary* res) {
    return stores().readClubSize ? stores().readClubSize(res) : 0;
}

engine::Ref* FeatureStores::serverEntry(const std::string& name, int id) {
    return stores().serverEntry ? stores().serverEntry(name, id) : nullptr;
}

void FeatureStores::pay(const std::string& orderId, int amount, const std::string& productId) {
    // Unlike the other calls, a dropped payment leaves a warning with the order's id.
    if (stores().pay) stores().pay(orderId, amount, productId);
    else
        engine::log(engine::LogLevel::Warn, "FeatureStores: no payment service; order %s is not paid", orderId.c_str());
}

engine::Ref* FeatureStores::readDefend(const engine::Dictionary* p, bool& won) {
    // Cleared before the callback is looked up, so the caller's variable has a defined value even
    // when nothing is installed or the callback leaves it alone.
    won = false;
    return stores().readDefend ? stores().readDefend(p, won) : nullptr;
}

void FeatureStores::showGuideDefend() {
    if (stores().showGuideDefend) stores().showGuideDefend();
}

void FeatureStores::addCard(const std::string& code, int rank) {
    if (stores().addCard) stores().addCard(code, rank);
}

void FeatureStores::checkCardRecovery(std::int64_t serverTime) {
    if (stores().checkCardRecovery) stores().checkCardRecovery(serverTime);
}

engine::Ref* FeatureStores::shownItem(const ShownItem& item) {
    return stores().shownItem ? stores().shownItem(item) : nullptr;
}
