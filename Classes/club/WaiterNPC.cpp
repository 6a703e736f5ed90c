// A staff figure that wanders over the club floor: the hired waiter (type 0) or the player's secretary (type 1).
#include "club/WaiterNPC.h"

#include <cstdlib>
#include <utility>

#include "club/AStarFinder.h"
#include "club/GameMap.h"
#include "club/TilePoint.h"
#include "engine/actions/Actions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "mail/UISecTip.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"

namespace {

// Random draws for the start tile before the floor is searched in order.
constexpr int kStartDraws = 64;
// Label height before scaling; init multiplies it by GlobalDrawing::wScale.
constexpr float kSecretaryLabelY = 180;
constexpr float kTipHeight = 140;

}  // namespace

WaiterNPC* WaiterNPC::create(const std::string& layout, int type) {
    // Any type other than kSecretary becomes a waiter, so the rest of the class has two cases to
    // handle.
    auto* walker = new WaiterNPC(type == kSecretary ? kSecretary : kWaiter);
    if (!walker->init(layout)) {
        // Deleted directly because autorelease has not been called yet; the pool would otherwise
        // release a figure that is already gone.
        delete walker;
        return nullptr;
    }
    walker->autorelease();
    return walker;
}

WaiterNPC::~WaiterNPC() = default;

int WaiterNPC::columns() {
    // Without a map both extents are 0, which init and moveToNextPoint treat as a floor with
    // nowhere to walk.
    const GameMap* map = GlobalRegistry::get()->gameMap;
    return map ? map->getXExtent() : 0;
}

int WaiterNPC::rows() {
    const GameMap* map = GlobalRegistry::get()->gameMap;
    return map ? map->getYExtent() : 0;
}

engine::Point WaiterNPC::getTiled(const engine::Point& position) { return GameMap::tileAtPosition(position); }

engine::Point WaiterNPC::reviseItemPosition(const engine::Point& tile) { return GameMap::positionOfTile(tile); }

// Also false before init has created the finder.
bool WaiterNPC::walkable(int column, int row) const { return m_finder && m_finder->isCanMove(column, row); }

bool WaiterNPC::init(const std::string& layout) {
    m_finder = AStarFinder::create();
    m_finder->setMapInfo(columns(), rows());
    m_steps = engine::Array::create();
    const bool secretary = m_type == kSecretary;
    if (!initFigure(layout, secretary ? "zdx" : kRow.idleSequence)) return false;
    // Records the sequence the figure was started with, so play does not start the same one again.
    m_animationName = secretary ? "zdx" : kRow.idleSequence;
    schedule(schedule_selector(WaiterNPC::updateZorder));
    showName(secretary ? kSecretaryName : kWaiterName);
    if (secretary && m_nameLabel) {
        m_nameLabel->setPositionY(kSecretaryLabelY * GlobalDrawing::wScale);
        // The outline is a separate child and has to follow the label, or the two would drift
        // apart.
        if (engine::Node* outline = getChildByTag(kNameTag + 1000)) outline->setPosition(m_nameLabel->getPosition());
    }

    // The start: random tiles first, then the floor in order, so that a floor with few free tiles still
    // finds one and a floor without any does not hold the frame loop.
    const int cs = columns(), rs = rows();
    bool placed = false;
    engine::Point start;
    // The extents are tested before the body runs, since a modulo by 0 must not happen. The loop
    // ends at the first free tile or after kStartDraws draws.
    for (int i = 0; cs > 0 && rs > 0 && i < kStartDraws && !placed; ++i) {
        const int c = static_cast<int>(engine::Random::next() % static_cast<unsigned>(cs));
        const int r = static_cast<int>(engine::Random::next() % static_cast<unsigned>(rs));
        if (walkable(c, r)) {
            start = engine::Point(c, r);
            placed = true;
        }
    }
    for (int c = 0; c < cs && !placed; ++c)
        for (int r = 0; r < rs && !placed; ++r)
            if (walkable(c, r)) {
                start = engine::Point(c, r);
                placed = true;
            }
    setPosition(reviseItemPosition(start));
    if (!placed) {
        engine::log(engine::LogLevel::Warn, "walker \"%s\": no free tile, standing", layout.c_str());
        // The figure is still created and returned; it just starts no walk.
        m_stopped = true;
        return true;
    }
    moveToNextPoint();
    return true;
}

void WaiterNPC::setNameLabel(const std::string& text) {
    if (!m_nameLabel) return;
    const engine::Point at = m_nameLabel->getPosition();
    showName(text);
    if (engine::Node* outline = getChildByTag(kNameTag + 1000)) outline->setPosition(at);
}

void WaiterNPC::addBtn() {
    if (m_type != kSecretary) return StaffNPC::addBtn();
    // The tip's tag doubles as the mark that it is already there, so repeated calls do not stack
    // tips.
    if (!GlobalPlayers::get()->isHome() || getChildByTag(kTipTag)) return;
    engine::Node* tip = GlobalWindows::openSubUI(kTipFile, kTipClass, UISecTipLoader::loader(), this);
    if (!tip) return;
    tip->setTag(kTipTag);
    tip->setPositionY(RetinaTools::RetinaScale(kTipHeight));
}

void WaiterNPC::updateZorder(float) {
    // The head tip belongs to the own club only; a walker still on screen after the player left drops it.
    if (m_type == kSecretary && !GlobalPlayers::get()->isHome()) removeChildByTag(kTipTag, true);
}

void WaiterNPC::setRoleDirection(int direction) {
    if (!m_root) return;
    // Direction 1 mirrors the figure and 0 turns it back; other values leave it as it is.
    if (direction == 0) m_root->setScaleX(1);
    else if (direction == 1) m_root->setScaleX(-1);
}

void WaiterNPC::play(const std::string& name) {
    // A walk over several tiles in one direction calls this at each step; restarting the running
    // sequence would make it jump back to its first frame.
    if (name == m_animationName) return;
    setAnimationName(name);
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

void WaiterNPC::missed() {
    // A walled-in walker draws again too: furniture moved away frees it.
    engine::Action* retry = engine::CallFunc::create(this, callfunc_selector(WaiterNPC::moveToNextPoint));
    retry->setTag(kWalkActionTag);
    // The retry goes through an action instead of a direct call. On a floor without a reachable
    // tile, direct calls would nest without end; this way each draw gives control back to the
    // frame loop.
    runAction(retry);
}

void WaiterNPC::moveToNextPoint() {
    if (m_stopped) return;
    const int cs = columns(), rs = rows();
    // Guards the modulo below. No further action is queued, so the walk ends here.
    if (cs <= 0 || rs <= 0) {
        m_stopped = true;
        return;
    }
    const int r = static_cast<int>(engine::Random::next() % static_cast<unsigned>(rs));
    const int c = static_cast<int>(engine::Random::next() % static_cast<unsigned>(cs));
    if (!walkable(c, r)) return missed();
    moveToPoint(engine::Point(c, r));
}

void WaiterNPC::moveToPoint(const engine::Point& tile) {
    engine::Array* path = m_finder->getPath(getWaiterPoint(), tile);
    // An empty route has to leave here, because count() - 1 below would wrap around for an
    // unsigned 0.
    if (!path || path->empty()) return missed();
    // The route runs from the target back to the start: drop the start, walk the rest first to last.
    engine::Array* steps = engine::Array::createWithCapacity(path->count());
    // For a route of target, B, A, start, i takes the values 2, 1, 0 and the steps become A, B,
    // target. A route of one tile gives no steps, and popStepAndAnimate goes straight to moveEnd.
    for (unsigned int i = path->count() - 1; i-- > 0;) steps->addObject(path->objectAtIndex(i));
    m_steps = steps;
    popStepAndAnimate();
}

void WaiterNPC::popStepAndAnimate() {
    if (!m_steps || m_steps->empty()) return moveEnd(this);
    // Holds a reference of its own, because the step is removed from the array below and its tile
    // is still needed for the move.
    engine::RefPtr<TilePoint> step(static_cast<TilePoint*>(m_steps->objectAtIndex(0)));
    const engine::Point here = getWaiterPoint();
    const int dc = static_cast<int>(step->tilePosition.x) - static_cast<int>(here.x);
    const int dr = static_cast<int>(step->tilePosition.y) - static_cast<int>(here.y);
    const bool secretary = m_type == kSecretary;
    const char* towards = secretary ? "zdx" : "fwsxzx";
    const char* away = secretary ? "zds" : "fwsxzs";
    // The larger change picks the axis, and a tie counts as a row move. From (3,5) to (4,5), dc is
    // 1 and dr is 0: the towards sequence plays mirrored. From (3,5) to (3,4), dr is -1: the away
    // sequence plays, mirrored too.
    if (std::abs(dr) < std::abs(dc)) {
        play(dc > 0 ? towards : away);
        setRoleDirection(dc > 0 ? 1 : 0);
    } else {
        play(dr > 0 ? towards : away);
        setRoleDirection(dr > 0 ? 0 : 1);
    }
    m_steps->removeObjectAtIndex(0);
    // Each move ends by calling this method again, so the steps run one after another until the
    // array is empty.
    engine::Action* walk =
        engine::Sequence::create(engine::MoveTo::create(kStepSeconds, reviseItemPosition(step->tilePosition)),
                                 engine::CallFunc::create(this, callfunc_selector(WaiterNPC::popStepAndAnimate)));
    walk->setTag(kWalkActionTag);
    runAction(walk);
}

void WaiterNPC::moveEnd(engine::Node*) {
    float pause = 0;
    // The draw lies between 0 and 99, so kPauseChance works as a percentage. The secretary draws
    // as well but never serves.
    if (engine::Random::next() % 100 < static_cast<unsigned>(kPauseChance) && m_type == kWaiter) {
        // Serving: the sequence runs even when it was the last one.
        setAnimationName("fwsmmx");
        if (m_manager) m_manager->runAnimationsForSequenceNamed("fwsmmx");
        pause = kPauseSeconds;
    }
    // With no pause the delay is 0, yet the next walk still starts from an action and not from
    // inside this call.
    engine::Action* next =
        engine::Sequence::create(engine::DelayTime::create(pause),
                                 engine::CallFunc::create(this, callfunc_selector(WaiterNPC::moveToNextPoint)));
    next->setTag(kWalkActionTag);
    runAction(next);
}
