// Copying a player record and its outfit list.
#include "data/Player.h"

Player::Player(const Player& other) : engine::Ref() { *this = other; }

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

bool Player::ownsAttire(const std::string& code) const {
    if (code.empty()) return false;
    return attires.find("," + code + ",") != std::string::npos;
}

void Player::addAttire(const std::string& code) {
    // The list is led by a comma; an empty one gets it first, or the new code could never be found.
    if (attires.empty()) attires = ",";
    attires += code + ",";
}
