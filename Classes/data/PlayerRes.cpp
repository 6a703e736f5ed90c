// Copying and the hot bands of a player's resources.
#include "data/PlayerRes.h"

// The reference count is the object's own and is not copied.
PlayerRes::PlayerRes(const PlayerRes& other) : engine::Ref() { *this = other; }

PlayerRes& PlayerRes::operator=(const PlayerRes& other) {
    level = other.level;
    hp = other.hp;
    xp = other.xp;
    coins = other.coins;
    cash = other.cash;
    degree = other.degree;
    hot = other.hot;
    hotMax = other.hotMax;
    partyPoint = other.partyPoint;
    dropTimes = other.dropTimes;
    clearTimes = other.clearTimes;
    destroyTimes = other.destroyTimes;
    fixTimes = other.fixTimes;
    buyTimes = other.buyTimes;
    good = other.good;
    addBuyTimes = other.addBuyTimes;
    hitTimes = other.hitTimes;
    taskRefresh = other.taskRefresh;
    addCash = other.addCash;
    charm = other.charm;
    popularity = other.popularity;
    vip = other.vip;
    vipjf = other.vipjf;
    useCash = other.useCash;
    starlight = other.starlight;
    starlightMax = other.starlightMax;
    return *this;
}

int PlayerRes::hotBandTop(int hot) {
    if (hot < 30) return 30;
    if (hot < 75) return 75;
    if (hot < 150) return 150;
    if (hot < 250) return 250;
    return kHotCap;
}

void PlayerRes::applyHotBand() {
    if (hot > kHotCap) hot = kHotCap;
    hotMax = hotBandTop(hot);
}
