// The avatar of one guest in the party room: outfit, name, title badge, bubbles, walks, seats and dances.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "data/Player.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class AStarFinder;
class PartyItemObject;

// Walks tile by tile (0.8 s a step) along the path finder's route over the live map; stands on a tile's
// lowest corner at z (x + y) * 100 + y. Seated, it is a child of its furniture's picture. The avatar keeps
// the tile it stands on (or last stepped to); removing itself, or being moved onto a chair, never frees it
// while one of its own calls is still running.
class PartyRole : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr int kOutfitTag = 10001;
    static constexpr int kHaloTag = 10002;
    static constexpr int kNameTag = 10003;
    static constexpr int kButtonTag = 10004;
    static constexpr int kStepActionTag = 10005;
    static constexpr int kLeaveTag = 10006;
    static constexpr int kTitleTag = 10007;
    static constexpr int kChatActionTag = 10101;
    static constexpr int kChatTag = 10102;
    static constexpr int kVoiceActionTag = 10201;
    static constexpr int kVoiceTag = 10202;
    static constexpr int kMenuTag = 20000;
    static constexpr int kHeadTag = 444;
    static constexpr float kStepSeconds = 0.8f;
    static constexpr int kDanceLoops = 5;

    enum State { kStanding = 0, kWalkingToSeat = 1, kSeated = 2, kDancing = 4 };

    PartyRole();
    ~PartyRole() override;
    // Null when the node cannot initialise; a missing outfit layout still gives the name and the button.
    static PartyRole* create(const Player& player);
    bool init(const Player& player);

    bool isSelf() const;
    int getId() const { return m_player.id; }
    const Player& getPlayer() const { return m_player; }

    void setAnimationName(const std::string& name);
    const std::string& getAnimationName() const { return m_animationName; }
    void setRolePoint(const engine::Point& tile);
    engine::Point getRoleTiledPoint() const { return m_tile; }
    engine::Point getRoleNodePoint() const { return m_tile; }
    bool isCanMoveTo(const engine::Point& tile) const;

    void moveToPoint(const engine::Point& tile) { movePoint(tile); }
    void movePoint(const engine::Point& tile);
    void popStepAndAnimate();
    void moveEnd();
    // Seat -1: the first free one (which sends the sit).
    void moveToSite(PartyItemObject* furniture, int seat);
    void moveToUp();
    void moveToHome();
    void restConntion();

    void addMessage(const std::string& text, int kind);
    void addVoice(const std::string& file, float seconds, bool isPublic);
    void clearAll();
    void clearMessage();
    void clearVoice();
    void clearLeave();

    void addMenu();
    void btnClick(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void clearMenu();
    void moveMenu() {}

    void setRoleDirection(int direction);
    int getRoleDirection() const { return m_direction; }

    void completedAnimationSequenceNamed(const char* name) override;

    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    bool isLeaving() const { return m_leaving; }
    PartyItemObject* getSeatFurniture() const { return m_seat; }
    void setSeatFurniture(PartyItemObject* furniture);
    // The tile of this avatar's last plain walk; a walk to a seat or out of the room forgets it.
    const std::optional<engine::Point>& getLastWalkTarget() const { return m_lastWalkTarget; }
    void setLastWalkTarget(std::optional<engine::Point> tile) { m_lastWalkTarget = tile; }
    const std::deque<engine::Point>& getSteps() const { return m_steps; }
    int getDanceCountdown() const { return m_danceCountdown; }
    engine::AnimationManager* getAnimationManager() const { return m_manager.get(); }

    // (255, 250 - 6v, 233 - 21v), each channel held at 0.
    static engine::Color3B nameColour(int vip);

private:
    void placeLabels(bool seated);
    engine::Point headPoint() const;
    void showBubble(engine::Node* bubble, int tag, int actionTag);
    // The bubble grows from nothing, stays 10 s and goes; one shown again starts over.
    void popBubble(engine::Node* bubble, int actionTag);

    Player m_player;
    bool m_leaving = false;
    bool m_chatWhispered = false;  // the chat bubble last made has the private frame
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::RefPtr<AStarFinder> m_finder;
    std::deque<engine::Point> m_steps;
    std::string m_animationName;
    int m_danceCountdown = kDanceLoops;
    int m_state = kStanding;
    PartyItemObject* m_seat = nullptr;  // not retained: it may hold this avatar as a child
    engine::Point m_tile;
    int m_direction = 0;
    std::optional<engine::Point> m_lastWalkTarget;
};
