// A general animated walker on the club's tile map: its look, tile conversions and path walking.
#include "club/RoleNode.h"

#include <cmath>

#include "club/AStarFinder.h"
#include "club/GameMap.h"
#include "club/RoleAnimations.h"
#include "club/TilePoint.h"
#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/util/EngineUtility.h"

namespace {

// Loads an animated figure from a layout and walks it over the tile map one tile at a time. A path
// comes from AStarFinder through moveAction or from the search in moveToward; both hand a list of
// steps to startPath. popStepAndAnimate takes the first step, turns the figure, moves it and calls
// itself again until the list is empty, then tells the delegate. The step list, the idle flag and
// the name of the running animation are shared by these methods. A layout has to be read before
// any walk or pose.
bool sameTile(const engine::Point& a, const engine::Point& b) { return a.x == b.x && a.y == b.y; }

TilePoint* stepAt(const engine::Array* steps, unsigned int i) {
    return static_cast<TilePoint*>(steps->objectAtIndex(i));
}

// The step of that tile in the list, or null.
TilePoint* findStep(const engine::Array* steps, const engine::Point& tile) {
    // The cast is unchecked, so the list may hold nothing but TilePoint objects.
    for (engine::Ref* object : *steps)
        if (auto* step = static_cast<TilePoint*>(object); sameTile(step->tilePosition, tile)) return step;
    return nullptr;
}

}  // namespace

RoleNode* RoleNode::createWithName(const std::string& layout) {
    auto* walker = new RoleNode();
    if (!walker->initWithName(layout)) {
        delete walker;
        return nullptr;
    }
    walker->autorelease();
    return walker;
}

RoleNode* RoleNode::create() {
    auto* walker = new RoleNode();
    if (!walker->init()) {
        delete walker;
        return nullptr;
    }
    walker->autorelease();
    return walker;
}

RoleNode::~RoleNode() {
    // The manager may live longer than the walker, so its back pointer is cleared, but only if it
    // still points here and not at another delegate.
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
}

// Maps 0 to 8 to layout files: 0 to 4 count up from 1, so 2 gives "vxgk3.ccbi", and 5 to 8 are
// listed one by one. Callers draw n modulo 9 to stay in that range.
std::string RoleNode::swicthAction(int n) {
    if (n >= 0 && n <= 4) return "vxgk" + std::to_string(n + 1) + ".ccbi";
    switch (n) {
        case 5: return "nxguke3.ccbi";
        case 6: return "nxguke4.ccbi";
        case 7: return "nxguke5.ccbi";
        case 8: return "nxguke2.ccbi";
        default: return "";
    }
}

bool RoleNode::init() {
    if (!engine::Node::init()) return false;
    return readLayout(swicthAction(static_cast<int>(engine::Random::next() % 9)));
}

bool RoleNode::initWithName(const std::string& layout) {
    if (!engine::Node::init() || !readLayout(layout)) return false;
    // Comes after readLayout, which sets m_root. A walker made through init keeps the layout's own
    // scale.
    m_root->setScaleX(-1);
    return true;
}

bool RoleNode::readLayout(const std::string& layout) {
    engine::AnimationManager* manager = nullptr;
    // A null root counts as failure, and the create methods then delete the walker. A missing
    // manager is accepted: the figure is shown but play starts no animation.
    engine::Node* root = GlobalWindows::openNode(layout.c_str(), this, RoleLoader::loader(), &manager);
    if (!root) {
        engine::log(engine::LogLevel::Error, "walker: layout \"%s\" not read", layout.c_str());
        return false;
    }
    m_manager = manager;
    if (m_manager) m_manager->setDelegate(this);
    m_root = root;
    addChild(root);
    m_steps = engine::Array::create();
    play("zlx");
    m_idle = true;
    return true;
}

void RoleNode::play(const std::string& name) {
    // Recorded even without a manager, since popStepAndAnimate compares against it to decide
    // whether to switch animations.
    m_animationName = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

engine::Point RoleNode::getTiled(const engine::Point& position) { return GameMap::tileAtPosition(position); }

engine::Point RoleNode::reviseItemPosition(const engine::Point& tile) { return GameMap::positionOfTile(tile); }

int RoleNode::columns() {
    const GameMap* map = GlobalRegistry::get()->gameMap;
    // Without a map both extents are 0, so isValidTileCoord rejects every tile.
    return map ? map->getXExtent() : 0;
}

int RoleNode::rows() {
    const GameMap* map = GlobalRegistry::get()->gameMap;
    return map ? map->getYExtent() : 0;
}

bool RoleNode::isWallAtTileCoord(const engine::Point& tile) const {
    const GameMap* map = GlobalRegistry::get()->gameMap;
    // A missing map counts as blocked everywhere. Tile coordinates are floats and are cut to whole
    // numbers for the lookup.
    return !map || map->floorValue(static_cast<int>(tile.x), static_cast<int>(tile.y)) == GameMap::kFloorFurniture;
}

bool RoleNode::isValidTileCoord(const engine::Point& tile) const {
    return tile.x >= 0 && tile.y >= 0 && tile.x < columns() && tile.y < rows();
}

engine::Array* RoleNode::walkableAdjacentTilesCoordForTileCoord(const engine::Point& tile) const {
    engine::Array* tiles = engine::Array::create();
    const float x = tile.x, y = tile.y;
    // Four neighbours and no diagonals, so a path can't cut between two blocked corners. The range
    // test comes first, which keeps isWallAtTileCoord from being asked about tiles outside the
    // map.
    for (const engine::Point& p :
         {engine::Point(x, y - 1), engine::Point(x - 1, y), engine::Point(x, y + 1), engine::Point(x + 1, y)})
        if (isValidTileCoord(p) && !isWallAtTileCoord(p)) tiles->addObject(EngineUtility::pointToObject(p));
    return tiles;
}

void RoleNode::startPath(engine::Array* steps) {
    // A walk still stepping would otherwise go on beside the new one and end twice.
    stopActionByTag(kStepActionTag);
    m_steps = steps;
    // An empty list ends the walk inside this call, so the delegate can hear of the end before the
    // caller gets control back.
    popStepAndAnimate();
}

bool RoleNode::moveAction(const engine::Point& target) {
    const engine::Point start = getTile();
    AStarFinder* finder = AStarFinder::create();
    finder->setMapInfo(columns(), rows());
    engine::Array* path = finder->getPath(start, target);
    // False means no walk was started and the delegate won't be told of an end; callers have to
    // choose another way on.
    if (!path || path->empty()) return false;
    // The route runs from the target back to the start: drop the start, walk the rest first to last.
    engine::Array* steps = engine::Array::createWithCapacity(path->count());
    // For a route of four tiles i takes 2, 1 and 0: index 3, the start, is skipped and index 0,
    // the target, comes last. The check above guarantees at least one entry, so the unsigned
    // subtraction can't wrap.
    for (unsigned int i = path->count() - 1; i-- > 0;) steps->addObject(path->objectAtIndex(i));
    startPath(steps);
    return true;
}

void RoleNode::popStepAndAnimate() {
    // Held here: the delegate may take the walker off the map.
    engine::RefPtr<RoleNode> self(this);
    if (m_steps && !m_steps->empty()) {
        m_idle = false;
        // Held because the step is taken out of the list further down, which may drop the last
        // reference to it.
        engine::RefPtr<TilePoint> step(stepAt(m_steps.get(), 0));
        const engine::Point to = reviseItemPosition(step->tilePosition);
        const engine::Point here = getTile();
        const float dx = step->tilePosition.x - here.x, dy = step->tilePosition.y - here.y;
        std::string name;
        float facing;
        // The larger difference sets the direction. Growing x or y plays "zdx" and shrinking plays
        // "zds", while the mirror sign tells the two axes apart: from (3, 5) to (4, 5) gives "zdx"
        // with -1, to (3, 6) "zdx" with 1.
        if (std::abs(dy) < std::abs(dx)) {
            name = dx > 0 ? "zdx" : "zds";
            facing = dx > 0 ? -1 : 1;
        } else {
            name = dy > 0 ? "zdx" : "zds";
            facing = dy > 0 ? 1 : -1;
        }
        if (m_root) m_root->setScaleX(facing);
        // Played on a change only, so a straight stretch doesn't restart the walk animation at
        // each tile.
        if (name != m_animationName) play(name);
        m_steps->removeObjectAtIndex(0);
        engine::Action* walk =
            engine::Sequence::create(engine::MoveTo::create(kStepSeconds, to),
                                     engine::CallFunc::create(this, callfunc_selector(RoleNode::popStepAndAnimate)));
        // The tag lets startPath stop a step that is still running when a new path replaces it.
        walk->setTag(kStepActionTag);
        runAction(walk);
        return;
    }
    m_steps = engine::Array::create();
    // State and animation are reset before the delegate is called, because moveEnd may start a new
    // walk or pose at once and a later reset would overwrite it.
    m_idle = true;
    play("zlx");
    if (m_delegate) m_delegate->moveEnd(this);
}

int RoleNode::computeHScoreFromCoord(const engine::Point& from, const engine::Point& to) const {
    // Counts tiles along both axes: (2, 3) to (5, 1) gives 3 + 2 = 5. With four-way moves at cost
    // 1 this never exceeds the true distance.
    return static_cast<int>(std::abs(to.x - from.x) + std::abs(to.y - from.y));
}

int RoleNode::costToMoveFromStep(TilePoint*, TilePoint*) const { return 1; }

void RoleNode::insertInOpenSteps(TilePoint* step) {
    if (!step || !m_openSteps) return;
    const int score = step->fScore();
    for (unsigned int i = 0; i < m_openSteps->count(); ++i) {
        // Keeps the list in ascending order of fScore, so the best step is at index 0. An equal
        // score goes in front, which makes the search try the newest of several equals first.
        if (score <= stepAt(m_openSteps.get(), i)->fScore()) {
            m_openSteps->insertObject(step, i);
            return;
        }
    }
    m_openSteps->addObject(step);
}

// Searches the map itself, without AStarFinder. False means the walker is already there or the
// target is blocked; true means an end of walk is reported, even when no path was found.
bool RoleNode::moveToward(const engine::Point& target) {
    const engine::Point start = getTile();
    if (sameTile(start, target) || isWallAtTileCoord(target)) return false;
    m_openSteps = engine::Array::create();
    m_closedSteps = engine::Array::create();
    insertInOpenSteps(TilePoint::createTilePoint(start));
    while (!m_openSteps->empty()) {
        // The first entry has the lowest score. It is held because both lists are dropped before
        // the path is built from it.
        engine::RefPtr<TilePoint> current(stepAt(m_openSteps.get(), 0));
        m_closedSteps->addObject(current.get());
        m_openSteps->removeObjectAtIndex(0);
        if (sameTile(current->tilePosition, target)) {
            m_openSteps = nullptr;
            m_closedSteps = nullptr;
            constructPathAndStartAnimationFromStep(current.get());
            return true;
        }
        engine::Array* next = walkableAdjacentTilesCoordForTileCoord(current->tilePosition);
        for (engine::Ref* object : *next) {
            const engine::Point tile = EngineUtility::objectToPoint(static_cast<engine::Dictionary*>(object));
            // Closed tiles were already expanded and are not visited again, so the loop ends once
            // all reachable tiles are used up.
            if (findStep(m_closedSteps.get(), tile)) continue;
            TilePoint* neighbour = TilePoint::createTilePoint(tile);
            const int cost = current->g + costToMoveFromStep(current.get(), neighbour);
            if (TilePoint* open = findStep(m_openSteps.get(), tile)) {
                if (cost < open->g) {
                    // Only the cost changes; the open step keeps the step it came from.
                    engine::RefPtr<TilePoint> keep(open);
                    open->g = cost;
                    // The list is sorted by score, so a step whose cost fell has to be taken out
                    // and inserted again at its new place.
                    m_openSteps->removeObject(open);
                    insertInOpenSteps(open);
                }
                continue;
            }
            neighbour->setParent(current.get());
            // Cost and estimate are set before the insert, since insertInOpenSteps sorts by the
            // score at that moment.
            neighbour->g = cost;
            neighbour->h = computeHScoreFromCoord(tile, target);
            insertInOpenSteps(neighbour);
        }
    }
    m_openSteps = nullptr;
    m_closedSteps = nullptr;
    // Nothing leads there: the walk ends where it stands rather than leaving its caller waiting.
    startPath(engine::Array::create());
    return true;
}

void RoleNode::constructPathAndStartAnimationFromStep(TilePoint* step) {
    engine::Array* path = engine::Array::create();
    // Follows the parents from the target back and puts each step in front, so a chain A, B, C
    // started at A becomes B, C. The start has no parent and is left out, as the walker already
    // stands there.
    for (TilePoint* s = step; s; s = s->getParent())
        if (s->getParent()) path->insertObject(s, 0);
    startPath(path);
}

void RoleNode::actionSitDown() { play("zxx"); }

void RoleNode::actionDance() { play("twx"); }

void RoleNode::actionWaiterMM() { play("mmx"); }

void RoleNode::actionDrinkSL() {
    // Both drink poses share one animation; the mirror sign alone decides the side the guest
    // faces.
    if (m_root) m_root->setScaleX(-1);
    play("zls");
}

void RoleNode::actionDrinkSR() {
    if (m_root) m_root->setScaleX(1);
    play("zls");
}

engine::Size RoleNode::getvNodeSize() const {
    if (!m_root) return {};
    for (engine::Node* child : m_root->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite->getContentSize();
    return {};
}
