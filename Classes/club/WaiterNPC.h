// A staff figure that wanders over the club floor: the hired waiter (type 0) or the player's secretary (type 1).
#pragma once

#include <string>

#include "club/AStarFinder.h"
#include "club/StaffNPC.h"
#include "engine/core/Array.h"

// Walks from random tile to random tile of the club's floor, one tile per 0.8 s, along the path finder's
// routes, and pauses between walks (the waiter three walks in ten for 2 s with "fwsmmx", the secretary
// never). A drawn tile that is blocked or cannot be reached costs a new draw on the next frame; when no
// tile can be reached at all the walker stands still instead of drawing again on every frame. The
// waiter carries the waiter post's reward countdown and button; the secretary her head tip
// ("hint_SecertaryHead.ccbi"), in the own club only. Main thread only.
class WaiterNPC : public StaffNPC {
public:
    static constexpr int kWaiter = 0;
    static constexpr int kSecretary = 1;
    static constexpr StaffNPCRow kRow{3, "WAITER_BTN", "fwsxzx", "btn_Wait_Effect_1.png", 2001, 0, true, false};
    // The secretary holds no post: she observes nothing and has no reward.
    static constexpr StaffNPCRow kSecretaryRow{0, nullptr, "zdx", "", 0, 0, false, false};
    static constexpr const char* kWaiterName = "服务生";
    static constexpr const char* kSecretaryName = "小秘书";
    static constexpr const char* kTipFile = "hint_SecertaryHead.ccbi";
    static constexpr const char* kTipClass = "IndexSecertaryHeadLayer";
    static constexpr int kTipTag = 2004;
    static constexpr float kStepSeconds = 0.8f;
    static constexpr float kPauseSeconds = 2.0f;
    static constexpr int kPauseChance = 30;  // of 100
    static constexpr int kWalkActionTag = 0x574b;

    // A walker of that look and type (autoreleased), standing on a random walkable tile and walking;
    // null only when it cannot be made.
    static WaiterNPC* create(const std::string& layout, int type);
    explicit WaiterNPC(int type) : StaffNPC(type == kSecretary ? kSecretaryRow : kRow), m_type(type) {}
    ~WaiterNPC() override;
    bool init(const std::string& layout);

    void setNameLabel(const std::string& text);
    // Own club only. The waiter: the tap area that opens the employee popup. The secretary: her head
    // tip, 140 (retina-scaled) above her.
    void addBtn() override;

    // The tile under the walker.
    engine::Point getWaiterPoint() const { return getTiled(getPosition()); }
    // The walking loop: draw a tile, walk the route to it step by step, pause, draw again.
    void moveToNextPoint();
    void moveToPoint(const engine::Point& tile);
    void popStepAndAnimate();
    void moveEnd(engine::Node* role);
    // 0 faces right (layout root's scale 1), 1 left (-1); any other value changes nothing.
    void setRoleDirection(int direction);
    void setAnimationName(const std::string& name) { m_animationName = name; }
    const std::string& getAnimationName() const { return m_animationName; }
    // The club's one pair of tile conversions (GameMap::tileAtPosition, GameMap::positionOfTile).
    static engine::Point getTiled(const engine::Point& position);
    static engine::Point reviseItemPosition(const engine::Point& tile);
    // Every frame: outside the own club the secretary's head tip goes.
    void updateZorder(float dt);

    int getType() const { return m_type; }
    // The tiles still to walk, next first.
    engine::Array* getPathSteps() const { return m_steps.get(); }
    // True once no tile could be reached: the walker stands.
    bool isStopped() const { return m_stopped; }

private:
    // Starts the sequence unless it runs already.
    void play(const std::string& name);
    // A draw that led nowhere (a blocked or unreachable tile): another draw on the next frame.
    void missed();
    bool walkable(int column, int row) const;
    // The club's extents (columns along x, rows along y).
    static int columns();
    static int rows();

    const int m_type;
    engine::RefPtr<AStarFinder> m_finder;
    engine::RefPtr<engine::Array> m_steps;
    std::string m_animationName;
    bool m_stopped = false;
};
