// Booking of a decorating session's pending money and luxury.
#include "club/DecorationBooking.h"

#include <cstdio>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/util/EngineUtility.h"

// Adds each change to a running pending total and shows that total, not the single change, on the
// label. Coins and gold also move the available amount by the same value; luxury has no such
// counterpart. A null label skips only the display, so the booking still counts.
void DecorationBooking::bookCoins(int amount, engine::LabelTTF* label) {
    pendingCoins += amount;
    availableCoins += amount;
    showChange(label, pendingCoins);
}

void DecorationBooking::bookGold(int amount, engine::LabelTTF* label) {
    // The cast truncates each booking by itself: -99 books -79, and two bookings of 2 book 1 each,
    // while a single 4 books 3.
    if (GlobalPlayers::get()->ownPlayer.vip > 0) amount = static_cast<int>(static_cast<double>(amount) * 0.8);
    pendingGold += amount;
    availableGold += amount;
    showChange(label, pendingGold);
}

void DecorationBooking::bookLuxury(int amount, engine::LabelTTF* label) {
    pendingLuxury += amount;
    showChange(label, pendingLuxury);
}

void DecorationBooking::showChange(engine::LabelTTF* label, int total) {
    if (!label) return;
    char text[32];
    // "%d" writes the minus itself, so only a positive total needs its sign added.
    if (total > 0) std::snprintf(text, sizeof text, "+%d", total);
    else std::snprintf(text, sizeof text, "%d", total);
    label->setString(text);
    label->setColor(total < 0 ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0));
}

void DecorationBooking::releaseDecorationPictures() {
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("zhuangxiu");
    EngineUtility::removeCacheForPng("ck_001");
    EngineUtility::removeCacheForPng("zb_lock");
    EngineUtility::removeCacheForPng("wujianicon");
}
