// A hooligan wandering through the own club; tapping it starts the drive-away game.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class HoodlumNPC : public engine::Node {
public:
    static constexpr const char* kNoStaminaText = "体力不足，无法驱赶流氓";
    static constexpr const char* kNoBodyguardText = "没有保安无法驱赶流氓，是否雇佣保安？";
    static constexpr const char* kDailyLimitText = "今日打流氓次数已满，无法驱赶流氓";

    // A hooligan of that layout; fixedStart puts it on tile (0, 1) instead of a random free tile.
    static HoodlumNPC* create(const std::string& layout, bool fixedStart);

    bool init(const std::string& layout, bool fixedStart);
    // The tap: checks stamina, the bodyguard and today's limit, then opens the drive-away game.
    void onClickHoolum(engine::Ref* sender, engine::ControlEvent event);
    // The tap's checks in order, each failure showing its box: outside the guide the stamina (the item
    // logic's offer, then kNoStaminaText) and a bodyguard on post 4 (the secretary's hire box); always
    // the day's won games against the VIP row's "fightTime".
    static bool mayChase();
};
