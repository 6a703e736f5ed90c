// What both VIP windows reckon alike: the progress towards the next VIP level and its texts.
#include "shop/VipRules.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "shell/hub/GlobalPlayers.h"

VipRules::Progress VipRules::of(int level, int addCash) {
    Progress p;
    const ConfigLogic* config = ConfigLogic::create();
    long long below = 0;
    for (int lv = 0; lv < level; ++lv)
        if (const VipConfig* row = config->getVipConfig(lv)) below += row->exp;
    p.progress = static_cast<long long>(addCash) - below;
    if (const VipConfig* row = config->getVipConfig(level)) {
        p.hasRow = true;
        p.target = row->exp;
    }
    return p;
}

VipRules::Progress VipRules::own() {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    return of(own.vip, own.res.addCash);
}

int VipRules::wholePercent(const Progress& p) {
    if (p.target == 0) return 0;
    return static_cast<int>(p.progress * 100 / p.target);
}

float VipRules::percent(const Progress& p) {
    // No target (level 0 of the bundled table, or a missing row): an empty bar, not a division by zero.
    if (p.target == 0) return 0;
    return static_cast<float>(static_cast<double>(p.progress) * 100.0 / static_cast<double>(p.target));
}

long long VipRules::yuanToNext(const Progress& p) {
    const long long left = p.target - p.progress;
    if (left <= 0) return 0;
    return (left + 9) / 10;
}

std::string VipRules::needToRechargeText(const Progress& p) {
    char text[96];
    std::snprintf(text, sizeof text, "仅需充值 %lld 元 即可成为", yuanToNext(p));
    return text;
}
