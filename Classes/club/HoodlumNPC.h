// A hooligan wandering through the own club; tapping it starts the drive-away game.
#pragma once

#include <string>

#include "club/RoleNodeDelegate.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class RoleNode;

// Its one child, tagged kWalkerTag, is its walker (read from the hooligan's layout); the tap button sits on
// the walker's body (the layout root's child tagged kBodyTag). Main thread only.
class HoodlumNPC : public engine::Node, public RoleNodeDelegate {
public:
    static constexpr const char* kNoStaminaText = "体力不足，无法驱赶流氓";
    static constexpr const char* kNoBodyguardText = "没有保安无法驱赶流氓，是否雇佣保安？";
    static constexpr const char* kDailyLimitText = "今日打流氓次数已满，无法驱赶流氓";
    static constexpr int kWalkerTag = 0;
    static constexpr int kBodyTag = 555;
    static constexpr int kButtonTag = 102;
    static constexpr int kNameLabelTag = 101;
    static constexpr float kRestSeconds = 2.0f;
    // Random tile draws before a hooligan gives up looking for a free one: a club whose floor is all
    // furniture must not hold the frame loop.
    static constexpr int kMostTileDraws = 1000;

    // A hooligan of that layout; fixedStart puts it on tile (0, 1) instead of a random free tile (and so
    // does a club where no free tile comes up, where it then stands). Null when the layout cannot be read.
    static HoodlumNPC* create(const std::string& layout, bool fixedStart);

    bool init(const std::string& layout, bool fixedStart);
    // Draws a free tile and walks there; a hooligan that draws none stands where it is from then on.
    void moveToNextPoint();
    // The walker stands at its target: the next walk after kRestSeconds.
    void moveEnd(engine::Ref* walker) override;
    // The tap: checks stamina, the bodyguard and today's limit, then leaves the map and opens the
    // drive-away game over the running scene. The guides call it with no sender.
    void onClickHoolum(engine::Ref* sender, engine::ControlEvent event);
    // The tap's checks in order, each failure showing its box: outside the guide the stamina (the item
    // logic's offer, then kNoStaminaText) and a bodyguard on post 4 (the secretary's hire box); always
    // the day's won games against the VIP row's "fightTime".
    static bool mayChase();
    // The tile under the walker.
    engine::Point getWaiterPoint() const;
    // The text of the walker's child tagged kNameLabelTag, when it is a label.
    void setNameLabel(const std::string& text);
    // Scheduled every frame; the item layer sorts the depths.
    void updateZorder(float dt);

    RoleNode* getWalker() const;
    // False once a tile draw came up empty: the hooligan has stopped walking.
    bool isWandering() const { return m_wandering; }

private:
    // A random tile (row drawn first, then column) whose floor is not blocked; false after kMostTileDraws.
    static bool drawFreeTile(engine::Point& tile);
    void walkAgain(float dt);

    bool m_wandering = true;
};
