// Copying a player record, its outfit list and reading it from the load reply.
#include "data/Player.h"

#include <cstdlib>
#include <limits>

#include "net/ReplyValues.h"

namespace {

// Guests an hour per tile of the club.

}  // namespace

// The Ref base starts fresh, so the copy has its own reference count and does not inherit that of
// the source.
Player::Player(const Player& other) : engine::Ref() { *this = other; }

// Written out by hand because the reference count of the target must stay its own. A field added
// to the class has to be added here too, or copies silently keep their old or default value.
Player& Player::operator=(const Player& other) {
    id = other.id;
    code = other.code;
    nickname = other.nickname;
    gender = other.gender;
    signText = other.signText;
    icon = other.icon;
    city = other.city;
    phone = other.phone;
    province = other.province;
    res = other.res;
    config = other.config;
    drinkIncome = other.drinkIncome;
    passenger = other.passenger;
    drinkTime = other.drinkTime;
    attires = other.attires;
    attire = other.attire;
    tasks = other.tasks;
    loginDays = other.loginDays;
    takeLogin = other.takeLogin;
    tutorial = other.tutorial;
    type = other.type;
    djRewardTime = other.djRewardTime;
    bartenderRewardTime = other.bartenderRewardTime;
    dancerRewardTime = other.dancerRewardTime;
    bodyguardRewardTime = other.bodyguardRewardTime;
    waiterRewardTime = other.waiterRewardTime;
    events = other.events;
    vip = other.vip;
    billed = other.billed;
    event2 = other.event2;
    event5 = other.event5;
    event8 = other.event8;
    canTake = other.canTake;
    backCash = other.backCash;
    onlineRewardTime = other.onlineRewardTime;
    titleLevel = other.titleLevel;
    tbCount = other.tbCount;
    tbClicks = other.tbClicks;
    tbDropPending = other.tbDropPending;
    tbDrop = other.tbDrop;
    bindSpreader = other.bindSpreader;
    spreader = other.spreader;
    return *this;
}

// The commas on both sides make the match exact: in ",12,3," a search for "3" succeeds, but "1" is
// not found inside "12".
bool Player::ownsAttire(const std::string& code) const {
    // An empty code would search for two commas in a row, which is no outfit, so it is answered at
    // once.
    if (code.empty()) return false;
    return attires.find("," + code + ",") != std::string::npos;
}

// Adding "a" to an empty list gives ",a,", and adding "b" then gives ",a,b,", the form ownsAttire
// searches. Nothing checks for duplicates, so a caller who wants none asks ownsAttire first.
void Player::addAttire(const std::string& code) {
    // The list is led by a comma; an empty one gets it first, or the new code could never be found.
    if (attires.empty()) attires.assign(1, ',');  // not = ",": GCC 12 warns falsely on it (-Wrestrict)
    attires += code + ",";
}

// The pointer leads into this record, so the caller can read or set the time through it, but only
// while the record exists.
std::int64_t* Player::rewardTimeOfPost(int post) {
    switch (post) {
        case 1: return &djRewardTime;
        case 2: return &bartenderRewardTime;
        case 3: return &waiterRewardTime;
        case 4: return &bodyguardRewardTime;
        case 5: return &dancerRewardTime;
        default: return nullptr;
    }
}

int Player::idOfText(const std::string& text) {
    // strtol reads leading digits and ignores what follows: "12x" gives 12, and "abc" gives 0.
    const long id = std::strtol(text.c_str(), nullptr, 10);
    return id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max() ? 0 : static_cast<int>(id);
}

// Overwrites the record in place. Fields not named here, such as config, the staff reward times,
// tbClicks and tbDrop, keep what they held before.
void Player::readLoadReply(const engine::Dictionary* p) {
    const engine::Dictionary* info = ReplyValues::dictAt(p, "infoOfPlayer");
    const engine::Dictionary* resOfPlayer = ReplyValues::dictAt(p, "resOfPlayer");
    const engine::Dictionary* dynamic = ReplyValues::dictAt(p, "dynamicOfPlayer");
    // The id arrives as text and goes through idOfText, so an unusable one becomes 0.
    id = idOfText(ReplyValues::text(p, "id"));
    code = ReplyValues::text(p, "code");
    phone = ReplyValues::text(p, "phone");
    loginDays = ReplyValues::integer(p, "loginDays");
    takeLogin = ReplyValues::integer(p, "takeLogin");
    tutorial = ReplyValues::integer(p, "tutorial");
    type = ReplyValues::integer(p, "type");
    // No list of running events is the empty list.
    if (ReplyValues::has(p, "events")) events = ReplyValues::text(p, "events");
    billed = ReplyValues::integer(p, "billed");
    canTake = ReplyValues::integer(p, "canTake");
    backCash = ReplyValues::integer(p, "backCash");
    tbCount = ReplyValues::integer(p, "tbCount");
    bindSpreader = ReplyValues::text(p, "bindSpreader");
    spreader = ReplyValues::text(p, "spreader");

    nickname = ReplyValues::text(info, "nickname");
    gender = ReplyValues::integer(info, "gender");
    signText = ReplyValues::text(info, "signText");
    icon = ReplyValues::text(info, "icon");
    city = ReplyValues::text(info, "city");
    province = ReplyValues::text(info, "province");
    // The outfit being worn; the list of owned ones, attires, comes from a different section
    // below.
    attire = ReplyValues::text(info, "attire");

    attires = ReplyValues::text(dynamic, "attires");
    tasks = ReplyValues::text(dynamic, "tasks");

    res.readFrom(resOfPlayer);
    // The VIP level comes in the resource section but is kept on the player, where the heartbeat
    // looks it up, and not in res.
    vip = ReplyValues::integer(resOfPlayer, "vip");
    // The land's guests come from the club record, which reads the size within the map (PlayerLogic::loadOver).
}
