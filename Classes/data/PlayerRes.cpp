// Copying, the hot bands and the reply readers of a player's resources.
#include "data/PlayerRes.h"

#include "net/ReplyValues.h"

// The reference count is the object's own and is not copied.
PlayerRes::PlayerRes(const PlayerRes& other) : engine::Ref() { *this = other; }

// Assigns counter by counter and never calls the assignment of engine::Ref, so the target keeps
// its own reference count. The copy constructor runs through here too: a counter added to the
// header must also be added to this list, or copies keep its old or default value without any
// warning.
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

// Each bound belongs to the band above it: 29 gives 30, but 30 gives 75, and 250 gives 500. A
// negative value falls into the first band, and anything from 250 up ends at the cap.
int PlayerRes::hotBandTop(int hot) {
    if (hot < 30) return 30;
    if (hot < 75) return 75;
    if (hot < 150) return 150;
    if (hot < 250) return 250;
    return kHotCap;
}

void PlayerRes::applyHotBand() {
    // Only the upper side is limited: 620 becomes 500 with a hotMax of 500, while a negative value
    // is kept and gets 30.
    if (hot > kHotCap) hot = kHotCap;
    hotMax = hotBandTop(hot);
}

// Overwrites rather than merges: a key missing from the reply sets its counter to 0, and a null
// dictionary zeroes all the counters read here. vip and starlightMax are not touched and keep what
// they held.
void PlayerRes::readFrom(const engine::Dictionary* resOfPlayer) {
    const engine::Dictionary* r = resOfPlayer;
    level = ReplyValues::integer(r, "level");
    // Read as a decimal because an integer read stops at the first character that is no digit:
    // "1.5e3" gives 1500 here, but would give 1 that way.
    coins = ReplyValues::truncatedDecimal(r, "coins");
    cash = ReplyValues::integer(r, "cash");
    degree = ReplyValues::integer(r, "degree");
    hp = ReplyValues::integer(r, "hp");
    xp = ReplyValues::integer(r, "xp");
    good = ReplyValues::integer(r, "good");
    partyPoint = ReplyValues::integer(r, "partyPoint");
    dropTimes = ReplyValues::integer(r, "dropTimes");
    clearTimes = ReplyValues::integer(r, "clearTimes");
    destroyTimes = ReplyValues::integer(r, "destroyTimes");
    fixTimes = ReplyValues::integer(r, "fixTimes");
    buyTimes = ReplyValues::integer(r, "buyTimes");
    addBuyTimes = ReplyValues::integer(r, "addBuyTimes");
    hitTimes = ReplyValues::integer(r, "hitTimes");
    hot = ReplyValues::integer(r, "hot");
    taskRefresh = ReplyValues::integer(r, "taskRefresh");
    popularity = ReplyValues::integer(r, "popularity");
    charm = ReplyValues::integer(r, "charm");
    addCash = ReplyValues::integer(r, "addCash");
    vipjf = ReplyValues::integer(r, "vipjf");
    useCash = ReplyValues::integer(r, "useCash");
    starlight = ReplyValues::integer(r, "starlight");
    // Has to follow the read of hot, since hotMax is derived from it.
    applyHotBand();
}

// Stores the changes as they come and adds nothing to earlier values; a missing key reads as 0,
// which means no change. The hot band is not applied, because hot is a difference here and hotMax
// would have no meaning for it.
void PlayerRes::readDelta(const engine::Dictionary* r) {
    level = ReplyValues::integer(r, "level");
    coins = ReplyValues::integer(r, "coins");
    cash = ReplyValues::integer(r, "cash");
    degree = ReplyValues::integer(r, "degree");
    partyPoint = ReplyValues::integer(r, "partyPoint");
    hp = ReplyValues::integer(r, "hp");
    xp = ReplyValues::integer(r, "xp");
    hot = ReplyValues::integer(r, "hot");
    vipjf = ReplyValues::integer(r, "vipjf");
    vip = ReplyValues::integer(r, "vip");
    addCash = ReplyValues::integer(r, "addCash");
    useCash = ReplyValues::integer(r, "useCash");
    starlight = ReplyValues::integer(r, "starlight");
}
