// What both VIP windows reckon alike: the progress towards the next VIP level and its texts.
#pragma once

#include <string>

// The own player's progress in VIP level: progress = recharge in total less the "exp" of the levels below
// the level, target = the "exp" of the level itself (0 when the table has no row for it). Main thread only.
class VipRules {
public:
    VipRules() = delete;

    static constexpr int kTopLevel = 10;

    struct Progress {
        long long progress = 0;
        long long target = 0;
        bool hasRow = false;  // the table has a row for the level
    };
    // The progress of the level with that recharge total, from the "vip" table.
    static Progress of(int level, int addCash);
    // The own player's: level "vip", total "addCash".
    static Progress own();

    // The bar's percentage in whole numbers (the newer window), 0 with no target.
    static int wholePercent(const Progress& p);
    // The bar's percentage as a fraction (the older window), 0 with no target.
    static float percent(const Progress& p);
    // What is left to recharge for the next level, in yuan (ten gold a yuan): rounded up, never below 0.
    static long long yuanToNext(const Progress& p);
    // "仅需充值 %d 元 即可成为" with yuanToNext.
    static std::string needToRechargeText(const Progress& p);
};
