// One person in the local party: walking, seats and dancing.
#include "guide/LocalPartyRoleNode.h"

#include <cmath>
#include <cstdlib>

#include "club/RoleAnimations.h"
#include "club/TilePoint.h"
#include "data/ActConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "guide/LocalPartyItemObject.h"
#include "guide/NewGuideLogic.h"
#include "guide/RoleSettingValue.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"

// Moves a person over the grid and seats them. A walk turns the path into a queue of tiles;
// takeStep animates one tile and calls itself again when that move ends, until the queue is empty
// and the figure idles or sits. Sitting hides this node and puts a second node with the same
// figure, name and tag on the chair's picture; getting up removes that copy and frees the seat.
// Seats are marked with the node's tag, so the tag must be set before anyone sits, and
// RoleSettingValue must hold the map's geometry before anyone is placed or walks.
LocalPartyRoleNode::~LocalPartyRoleNode() = default;

LocalPartyRoleNode* LocalPartyRoleNode::createWith(const std::string& figure) {
    auto* role = new LocalPartyRoleNode();
    role->init(figure);
    role->autorelease();
    return role;
}

bool LocalPartyRoleNode::init(const std::string& figure) {
    if (!engine::Node::init()) return false;
    m_figure = figure;
    const std::string layout = figure + ".ccbi";
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* root = GlobalWindows::openNode(layout.c_str(), this, RoleLoader::loader(), &manager)) {
        m_manager = manager;
        // The figure at z 3 covers the halo at 2 and the name label at 0.
        addChild(root, 3, kFigureTag);
        // The manager has to be stored first: setAnimationName remembers the name even when it
        // cannot play it, and would then skip the same name later.
        setAnimationName("zlx");
        // The first particle system follows the figure as it walks.
        for (engine::Node* child : root->getChildren())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
                particles->setPositionType(engine::ParticlePositionType::Grouped);
                break;
            }
    } else {
        engine::log(engine::LogLevel::Warn, "local party: figure layout %s missing", layout.c_str());
    }
    engine::LabelTTF* label = engine::LabelTTF::create("", "Thonburi", RetinaTools::RetinaScaleForScale(18, 0.5f));
    label->setPosition(engine::Point(0, RetinaTools::RetinaScaleForScale(160, 0.55f)));
    addChild(label, 0, kNameTag);
    return true;
}

// Places the figure at once, without a walk, and leaves its drawing order alone.
void LocalPartyRoleNode::setRoleNodePoint(const engine::Point& tile) {
    setPosition(RoleSettingValue::shareValue()->reviseRolePosition(tile));
}

// Worked out from the present position, so during a walk it follows the figure and not its goal.
engine::Point LocalPartyRoleNode::getRoleNodePoint() const {
    return RoleSettingValue::shareValue()->getTiled(getPosition());
}

// Values other than 0 and 1 are ignored. Only the figure is flipped; the name label hangs on this
// node and stays readable.
void LocalPartyRoleNode::setRoleDirection(int facing) {
    engine::Node* root = getChildByTag(kFigureTag);
    if (!root || (facing != 0 && facing != 1)) return;
    root->setScaleX(facing == 0 ? 1.0f : -1.0f);
}

void LocalPartyRoleNode::setRoleName(const std::string& name) {
    // Stored before the label is looked up, because the seated copy takes its name from here.
    m_name = name;
    auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(kNameTag));
    if (!label) return;
    if (engine::Node* root = getChildByTag(kFigureTag))
        if (engine::Node* anchor = root->getChildByTag(kNameAnchorTag)) label->setPosition(anchor->getPosition());
    label->setString(name);
}

void LocalPartyRoleNode::setGuanQuan() {
    // The halo goes with a loaded figure and is added once; later calls change nothing.
    if (!getChildByTag(kFigureTag) || getChildByTag(kHaloTag)) return;
    engine::AnimationManager* manager = nullptr;
    engine::Node* halo = GlobalWindows::openNode("cjmxtexiao.ccbi", this, RoleLoader::loader(), &manager);
    if (!halo) return;
    if (manager) manager->runAnimationsForSequenceIndex(0, 0);
    addChild(halo, 2, kHaloTag);
}

void LocalPartyRoleNode::setAnimationName(const std::string& name) {
    // Consecutive steps in one direction ask for the same name, and restarting the timeline at
    // each tile would make the walk stutter.
    if (name == m_animation) return;
    m_animation = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

// ---- walking ----

bool LocalPartyRoleNode::startWalk(const engine::Point& goal, LocalPartyItemObject* chair) {
    // A running step ends by calling takeStep, which would otherwise draw on the new queue as a
    // second walk.
    stopActionByTag(kWalkActionTag);
    if (goal == m_target) return false;
    m_target = goal;
    m_steps.clear();
    engine::Array* path = RoleSettingValue::shareValue()->getPath(getRoleNodePoint(), goal);
    if (!path || path->count() == 0) return false;
    // The path runs from the goal back to the start: the start goes, the rest is walked in reverse.
    path->removeLastObject();
    // For a path (3,1), (2,1), (1,1) with the start already removed, the queue becomes (2,1),
    // (3,1). A path holding just the start leaves it empty, and takeStep then finishes at once.
    for (std::size_t i = path->count(); i-- > 0;)
        if (auto* node = dynamic_cast<TilePoint*>(path->objectAtIndex(i))) m_steps.push_back(node->tilePosition);
    // Done after the path is known, so a chair that cannot be reached does not cost the figure the
    // seat it has.
    if (chair) setItemObject(chair);
    return true;
}

void LocalPartyRoleNode::moveToPoint(const engine::Point& goal) {
    if (startWalk(goal, nullptr)) popStepAndAnimateForMove();
}

void LocalPartyRoleNode::moveToChair(const engine::Point& goal, LocalPartyItemObject* chair) {
    // Asking again for the chair already held or being walked to must not restart the walk.
    if (chair && chair == m_chair.get()) return;
    if (startWalk(goal, chair)) popStepAndAnimateForChair();
}

void LocalPartyRoleNode::popStepAndAnimateForMove() { takeStep(false); }

void LocalPartyRoleNode::popStepAndAnimateForChair() { takeStep(true); }

void LocalPartyRoleNode::takeStep(bool toChair) {
    // Holds a reference so that this node lasts to the end of the function, whatever the calls
    // below release.
    engine::RefPtr<LocalPartyRoleNode> keep(this);
    if (m_steps.empty()) {
        m_moving = false;
        if (toChair) actionSitDownNode(m_chair.get());
        else setAnimationName("zlx");
        return;
    }
    m_moving = true;
    // The first step of a walk gets a seated figure up; for a visible one the call does nothing.
    setSitDown(false);
    const engine::Point step = m_steps.front();
    // Tiles with a larger x + y are drawn in front, and y settles ties: (4,3) gives 703, (3,4)
    // gives 704 and (3,5) gives 805. This order holds while y stays below 100. It is set for the
    // tile being entered, before the move begins.
    if (engine::Node* parent = getParent())
        parent->reorderChild(this, static_cast<int>((step.x + step.y) * 100 + step.y));
    const engine::Point here = getRoleNodePoint();
    const int dx = static_cast<int>(step.x - here.x), dy = static_cast<int>(step.y - here.y);
    // The larger difference picks the direction. From (2,2), a step to (3,2) plays "zdx" facing 1
    // and one to (2,3) "zdx" facing 0; (1,2) plays "zds" facing 0 and (2,1) "zds" facing 1. Equal
    // differences are decided by y.
    if (std::abs(dx) > std::abs(dy)) {
        setAnimationName(dx > 0 ? "zdx" : "zds");
        setRoleDirection(dx > 0 ? 1 : 0);
    } else {
        setAnimationName(dy > 0 ? "zdx" : "zds");
        setRoleDirection(dy > 0 ? 0 : 1);
    }
    engine::FiniteTimeAction* next = engine::CallFunc::create([this, toChair] { takeStep(toChair); });
    engine::Action* walk = engine::Sequence::create(
        {engine::MoveTo::create(kStepSeconds, RoleSettingValue::shareValue()->reviseRolePosition(step)), next});
    // The tag is how startWalk finds this move to stop it.
    walk->setTag(kWalkActionTag);
    runAction(walk);
    m_steps.pop_front();
}

// ---- seats ----

void LocalPartyRoleNode::actionSitDownNode(engine::Node* node) {
    auto* chair = dynamic_cast<LocalPartyItemObject*>(node);
    // A figure already sitting must not take a second place under the same tag.
    if (m_seated || !chair) return;
    engine::RefPtr<LocalPartyRoleNode> copy(createWith(m_figure));
    copy->setRoleName(m_name);
    // The copy carries the same tag, so the mark made with it below can be released later through
    // this node's own tag.
    copy->setTag(getTag());
    copy->setAnimationName("zxx");
    // The place is claimed on arrival, not when the walk starts, so others may have filled the
    // chair by then; the figure then stays visible and the copy is dropped.
    const ActConfig* seat = chair->checkChairCount(copy->getTag());
    if (!seat) {
        setSitDown(false);
        return;
    }
    setSitDown(true);
    setSitdownNode(copy.get());
    float x = static_cast<float>(seat->x);
    int d = seat->d;
    const Building* build = chair->getItemBuild();
    // Seat points are configured for facing 0, so other positive facings mirror them: x 20 with d
    // 1 becomes -20 and -1, which turns the copy to direction 0 where it would have been 1.
    if (build && build->dire > 0) {
        x = -x;
        d = -d;
    }
    copy->setPosition(
        engine::Point(RetinaTools::RetinaScale(x), RetinaTools::RetinaScale(static_cast<float>(seat->y))));
    copy->setRoleDirection(d > 0 ? 1 : 0);
    // The copy is placed in the picture's coordinates, or in the chair's own when the picture
    // failed to load.
    engine::Node* root = chair->getChildByTag(LocalPartyItemObject::kPictureTag);
    (root ? root : chair)->addChild(copy.get());
    m_seated = true;
    // Comes last, when the seat, the copy and m_seated are already in place for whatever the guide
    // does next.
    if (m_own && GlobalGuideState::get()->isInGuide()) NewGuideLogic::create()->stepNext();
}

void LocalPartyRoleNode::setSitDown(bool hidden) {
    // Repeated calls with the same value stop here, which lets takeStep call this at each tile. On
    // getting up, the copy and its seat are released before this node is shown again.
    if (hidden == m_hidden) return;
    m_hidden = hidden;
    if (hidden) {
        setVisible(false);
        return;
    }
    m_seated = false;
    setSitdownNode(nullptr);
    setVisible(true);
}

void LocalPartyRoleNode::setSitdownNode(LocalPartyRoleNode* copy) {
    // The seat is freed only when an earlier copy is being replaced or removed. With none, the
    // mark that actionSitDownNode has just made stays in place.
    if (m_copy) {
        if (m_chair) {
            m_chair->removeChairCount(getTag());
            m_chair = nullptr;
        }
        m_copy->removeFromParentAndCleanup(true);
        m_copy = nullptr;
    }
    m_copy = copy;
}

void LocalPartyRoleNode::setItemObject(LocalPartyItemObject* chair) {
    // Frees whatever place this tag held on the former chair; if it held none, nothing changes
    // there. The new chair is only remembered, and its place is marked on arrival.
    if (m_chair) m_chair->removeChairCount(getTag());
    m_chair = chair;
}
