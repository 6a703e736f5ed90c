// A general animated walker on the club's tile map: its look, tile conversions and path walking.
#pragma once

#include <string>

#include "club/RoleNodeDelegate.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Node.h"

class TilePoint;

// Shows a figure layout (root class "RoleAnimations") with its walk, stand, sit, dance and drink
// timelines, and walks along a path of tiles: one tile per 0.8 s, choosing the walk timeline and facing
// for every step, and tells its delegate once when the walk ends. Paths keep inside the club's extents
// (the live map's x and y extents) and its floor grid. Main thread only.
class RoleNode : public engine::Node, public engine::AnimationManagerDelegate {
public:
    static constexpr float kStepSeconds = 0.8f;
    static constexpr int kStepActionTag = 0x524e;  // the running step (move, then the next step)

    // A walker of that layout, mirrored (autoreleased); null when the layout cannot be read.
    static RoleNode* createWithName(const std::string& layout);
    // A walker of a random look (swicthAction of r mod 9), not mirrored (autoreleased).
    static RoleNode* create();
    ~RoleNode() override;
    bool init() override;
    bool initWithName(const std::string& layout);

    // "vxgk1.ccbi" to "vxgk5.ccbi" for 0 to 4; "nxguke3.ccbi", "nxguke4.ccbi", "nxguke5.ccbi",
    // "nxguke2.ccbi" for 5 to 8; the empty name for any other.
    static std::string swicthAction(int n);

    // The club's tile conversions (GameMap::tileAtPosition, GameMap::positionOfTile).
    static engine::Point getTiled(const engine::Point& position);
    static engine::Point reviseItemPosition(const engine::Point& tile);
    // The floor grid holds 1 (blocked) there; outside the grid counts as blocked.
    bool isWallAtTileCoord(const engine::Point& tile) const;
    bool isValidTileCoord(const engine::Point& tile) const;
    // The valid, unblocked tiles of (x, y - 1), (x - 1, y), (x, y + 1), (x + 1, y), in that order, as point
    // dictionaries (autoreleased array).
    engine::Array* walkableAdjacentTilesCoordForTileCoord(const engine::Point& tile) const;

    // Walks to the tile along the club path finder's route: false (not moving) when there is none. A
    // target on the walker's own tile ends the walk at once. A new walk replaces a running one.
    bool moveAction(const engine::Point& target);
    // Walks to the tile along the walker's own search: false for its own tile or a blocked one. A target
    // that cannot be reached ends the walk at once (the delegate is told) and gives true.
    bool moveToward(const engine::Point& target);
    // Takes the next step, or ends the walk: stands ("zlx"), then tells the delegate.
    void popStepAndAnimate();
    void constructPathAndStartAnimationFromStep(TilePoint* step);
    // Before the first open step whose total score is not lower; among equal scores the newest first.
    void insertInOpenSteps(TilePoint* step);
    int computeHScoreFromCoord(const engine::Point& from, const engine::Point& to) const;
    int costToMoveFromStep(TilePoint* from, TilePoint* to) const;

    // Fixed timelines: "zxx", "twx", "mmx" keep the facing; "zls" faces left (scale -1) or right (1).
    void actionSitDown();
    void actionDance();
    void actionWaiterMM();
    void actionDrinkSL();
    void actionDrinkSR();
    // The content size of the first sprite among the layout root's children; zero without one.
    engine::Size getvNodeSize() const;

    void setDelegate(RoleNodeDelegate* delegate) { m_delegate = delegate; }
    RoleNodeDelegate* getDelegate() const { return m_delegate; }
    // The figure the walker belongs to (the older guest layer, a hooligan); the end of each walk is told
    // to the delegate.
    void setOwner(engine::Node* owner) { m_owner = owner; }
    engine::Node* getOwner() const { return m_owner; }

    void completedAnimationSequenceNamed(const char*) override {}

    bool isIdle() const { return m_idle; }
    const std::string& getAnimationName() const { return m_animationName; }
    engine::Node* getRoot() const { return m_root; }
    engine::AnimationManager* getAnimationManager() const { return m_manager.get(); }
    // The tiles still to walk, next first.
    engine::Array* getPathSteps() const { return m_steps.get(); }
    // The tile under the walker.
    engine::Point getTile() const { return getTiled(getPosition()); }

private:
    RoleNode() = default;
    // Reads the layout with the walker as owner; stands it ("zlx").
    bool readLayout(const std::string& layout);
    // Makes the timeline current and runs it.
    void play(const std::string& name);
    // The route's steps become the path; a running step stops first.
    void startPath(engine::Array* steps);
    // The club's extents (columns along x, rows along y).
    static int columns();
    static int rows();

    engine::Node* m_owner = nullptr;  // not retained
    bool m_idle = true;
    engine::Node* m_root = nullptr;  // a child
    engine::RefPtr<engine::AnimationManager> m_manager;
    engine::RefPtr<engine::Array> m_openSteps;
    engine::RefPtr<engine::Array> m_closedSteps;
    engine::RefPtr<engine::Array> m_steps;
    std::string m_animationName;
    RoleNodeDelegate* m_delegate = nullptr;  // not retained
};
