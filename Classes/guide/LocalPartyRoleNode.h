// One person in the local party, the player's own figure or a guest: stands on a tile, walks tile by tile,
// sits on a chair through a seated copy, and dances.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class LocalPartyItemObject;

// Children: the figure layout (tag 10001, z 3), the name label (3001, z 0) and, for the own figure, the
// halo (10002, z 2). The figure's own tag is the mark it leaves on a seat.
class LocalPartyRoleNode : public engine::Node {
public:
    static constexpr int kFigureTag = 10001;
    static constexpr int kHaloTag = 10002;
    static constexpr int kNameTag = 3001;
    static constexpr int kNameAnchorTag = 444;
    static constexpr int kWalkActionTag = 333;
    static constexpr float kStepSeconds = 0.8f;

    LocalPartyRoleNode() = default;
    ~LocalPartyRoleNode() override;
    static LocalPartyRoleNode* createWith(const std::string& figure);

    void setRoleNodePoint(const engine::Point& tile);
    engine::Point getRoleNodePoint() const;
    // 0 as drawn, 1 mirrored; other values change nothing.
    void setRoleDirection(int facing);
    void setRoleName(const std::string& name);
    void setGuanQuan();
    void setAnimationName(const std::string& name);

    void moveToPoint(const engine::Point& goal);
    void moveToChair(const engine::Point& goal, LocalPartyItemObject* chair);
    void popStepAndAnimateForMove();
    void popStepAndAnimateForChair();
    // Takes a free seat on the chair, showing a seated copy on it; the figure itself hides.
    void actionSitDownNode(engine::Node* chair);
    void setSitDown(bool hidden);
    void setSitdownNode(LocalPartyRoleNode* copy);
    void setItemObject(LocalPartyItemObject* chair);
    void roleToDance() { setAnimationName("tw2x"); }

    void setOwn(bool own) { m_own = own; }
    bool isMoving() const { return m_moving; }
    bool isHidden() const { return m_hidden; }
    bool isSeated() const { return m_seated; }
    LocalPartyRoleNode* getSitdownNode() const { return m_copy.get(); }
    LocalPartyItemObject* getItemObject() const { return m_chair.get(); }
    const std::string& getAnimationName() const { return m_animation; }
    const std::string& getRoleName() const { return m_name; }
    const engine::Point& getTargetTile() const { return m_target; }
    std::size_t stepsLeft() const { return m_steps.size(); }

private:
    bool init(const std::string& figure);
    // Walks from the current tile to the goal; false when there was no path.
    bool startWalk(const engine::Point& goal, LocalPartyItemObject* chair);
    void takeStep(bool toChair);

    engine::RefPtr<engine::AnimationManager> m_manager;
    std::deque<engine::Point> m_steps;
    engine::Point m_target;
    std::string m_animation;
    std::string m_figure;
    std::string m_name;
    bool m_moving = false;
    bool m_hidden = false;
    bool m_seated = false;
    bool m_own = false;
    engine::RefPtr<LocalPartyRoleNode> m_copy;
    engine::RefPtr<LocalPartyItemObject> m_chair;
};
