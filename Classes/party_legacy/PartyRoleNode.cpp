// The older party room's avatar.
#include "party_legacy/PartyRoleNode.h"

#include <cmath>
#include <cstdlib>

#include "club/AStarFinder.h"
#include "club/Bar.h"
#include "club/Building.h"
#include "club/GameMap.h"
#include "club/RoleAnimations.h"
#include "club/TilePoint.h"
#include "data/ActConfig.h"
#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "drinks/DrinkSprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyDrink.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPersonMenuCell.h"
#include "party/PartyVoiceChatFrame.h"
#include "party/TitleCCBNode.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"
#include "shell/util/EngineUtility.h"
#include "shell/widgets/CFLabelTTF.h"

namespace {

// Runs an avatar that walks a tile grid, sits on furniture, speaks in bubbles and opens a menu
// when tapped. A move call sets m_actionType and enters movePoint, which fills m_steps from the
// path finder; popStepAndAnimate walks one tile and is called again by its own action until the
// queue is empty and moveEnd settles the state. Sitting hides this node and puts a second avatar,
// m_copy, on the furniture; bubbles and drinks are passed to it until setStandupAction removes it.
// Children and actions are found again by their tags.
constexpr float kGrowSeconds = 1.0f;
constexpr float kStaySeconds = 10.0f;

// Null while there is no map layer, so callers check the result.
const Bar* club() {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getBar() : nullptr;
}

// Tiles on a farther diagonal draw in front, and on the same diagonal the larger y wins: (4,3)
// gives 703 and (3,4) gives 704. Diagonals stay apart as long as y is below 100.
int depthOf(const engine::Point& tile) { return static_cast<int>((tile.x + tile.y) * 100 + tile.y); }

}  // namespace

PartyRoleNode* PartyRoleNode::createWith(const std::string& roleLayout) {
    auto* role = new PartyRoleNode();
    if (!role->initWith(roleLayout)) {
        // The role has not been autoreleased yet, so a failed one is deleted directly.
        delete role;
        return nullptr;
    }
    role->autorelease();
    return role;
}

PartyRoleNode::PartyRoleNode() {
    // The tap area's frame; a missing sheet leaves the button plain.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("VIP.plist");
}

PartyRoleNode::~PartyRoleNode() {
    // The manager is reference counted and may outlive this node, so it must not keep a pointer to
    // it. A delegate set by someone else is left alone.
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
}

bool PartyRoleNode::initWith(const std::string& roleLayout) {
    if (!engine::Node::init()) return false;
    m_finder = AStarFinder::create();
    if (const Bar* bar = club()) m_finder->setMapInfo(bar->row, bar->col);
    m_actionType = kStanding;
    // The layout finally used is remembered, so that sitOn can build the seated copy with the same
    // figure even when it was picked here.
    m_roleLayout = roleLayout.empty() ? EngineUtility::swicthRandAction() : roleLayout;
    const std::string file = m_roleLayout + ".ccbi";
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* figure = GlobalWindows::openNode(file.c_str(), this, RoleLoader::loader(), &manager)) {
        // Must be stored before setAnimationName below, which plays through m_manager. If it were
        // still null, "zlx" would be noted as current without having been started, and later calls
        // with that name would do nothing.
        m_manager = manager;
        if (m_manager) m_manager->setDelegate(this);
        figure->setTag(kFigureTag);
        setAnimationName("zlx");
        addChild(figure, 3);
        // Grouped particles move along with the figure instead of trailing behind it as it walks.
        for (engine::Node* child : figure->getChildren())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
                particles->setPositionType(engine::ParticlePositionType::Grouped);
    }
    engine::LabelTTF* name = engine::LabelTTF::create("", "", 16 * GlobalDrawing::wScale);
    name->setPosition(engine::Point(0, RetinaTools::RetinaScaleForScale(160, 0.55f)));
    addChild(name, 0, kNameTag);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("img_VIP_Normal_1.png");
    engine::ControlButton* button = engine::ControlButton::create(
        frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create());
    button->setPreferredSize(engine::Size(80 * GlobalDrawing::wScale, 140 * GlobalDrawing::hScale));
    // Raised by half the button's height, so that with a centred anchor the tap area stands on the
    // avatar's origin.
    button->setPosition(engine::Point(0, 70 * GlobalDrawing::hScale));
    button->setZoomOnTouchDown(false);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(PartyRoleNode::on_click),
                                                engine::kControlEventTouchDown);
    addChild(button);
    // The log line reads the height as a whole number.
    engine::log(engine::LogLevel::Info, "this->getContentSize_w=%f", static_cast<double>(getContentSize().width));
    engine::log(engine::LogLevel::Info, "this->getContentSize_h=%d", static_cast<int>(getContentSize().height));
    return true;
}

// ---- place and looks ----

engine::Point PartyRoleNode::getTiled(const engine::Point& point) { return PartyItemLayer::getTiled(point); }

engine::Point PartyRoleNode::reviseItemPosition(const engine::Point& tile) {
    return PartyItemLayer::reviseItemPosition(tile);
}

void PartyRoleNode::setRoleNodePoint(const engine::Point& tile) {
    // With a parent, the new depth must go through it so that the siblings are sorted again;
    // without one, only the node's own z can be set.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, depthOf(tile));
    else setZOrder(depthOf(tile));
    setPosition(reviseItemPosition(tile));
    m_tile = tile;
}

// Kept rather than read back from the position: a tile's point lies on its corner, which the reverse
// lookup may give to the neighbouring tile.
engine::Point PartyRoleNode::getRoleNodePoint() const { return m_tile; }

// x runs below bar->row and y below bar->col: with 10 rows and 8 columns, (9,7) is within bounds
// and (7,9) is not. The bounds are tested before the floor is read, and without a map no tile can
// be entered.
bool PartyRoleNode::isCanMoveTo(const engine::Point& tile) const {
    const Bar* bar = club();
    PartyMapLayer* map = PartyMapLayer::myLayer();
    const GameMap* grid = map ? map->getGameMap() : nullptr;
    if (!bar || !grid) return false;
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    if (y < 0 || y >= bar->col || x < 0 || x >= bar->row) return false;
    return grid->floorValue(x, y) != GameMap::kFloorFurniture;
}

// Any direction other than 0 counts as 1. Only the figure is mirrored, so the name and bubbles,
// which are children of the avatar itself, stay readable.
void PartyRoleNode::setRoleDirection(int direction) {
    m_direction = direction == 0 ? 0 : 1;
    if (engine::Node* figure = getChildByTag(kFigureTag)) figure->setScaleX(m_direction == 0 ? 1.0f : -1.0f);
}

void PartyRoleNode::setAnimationName(const std::string& name) {
    // Asking for the running animation again does nothing, so a walk over several tiles the same
    // way is not restarted at each tile. Code that needs a restart clears m_animationName first.
    if (name == m_animationName) return;
    m_animationName = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

// The figure's layout may carry a node that marks where the name goes; without it the label's
// present place is used.
engine::Point PartyRoleNode::nameAnchor() const {
    engine::Node* figure = getChildByTag(kFigureTag);
    engine::Node* anchor = figure ? figure->getChildByTag(kNameAnchorTag) : nullptr;
    if (anchor) return anchor->getPosition();
    engine::Node* name = getChildByTag(kNameTag);
    return name ? name->getPosition() : engine::Point();
}

void PartyRoleNode::setRoleName(const std::string& text) {
    auto* name = dynamic_cast<engine::LabelTTF*>(getChildByTag(kNameTag));
    if (!name) return;
    const engine::Point at = nameAnchor();
    name->setPosition(at);
    name->setString(text);
    // The title level must be set before the name, as it is read only here. Below 1 the label
    // keeps its colour and no title is added.
    if (m_titleLevel < 1) return;
    name->setColor(engine::Color3B(0, 255, 0));
    // Removing the old title first keeps a single one under the tag when the name is set again.
    removeChildByTag(kTitleTag, true);
    if (TitleCCBNode* title = TitleCCBNode::create()) {
        title->setLevel(m_titleLevel);
        title->setPosition(engine::Point(at.x, at.y + name->getContentSize().height / 2 + 10));
        addChild(title, 7777, kTitleTag);
    }
}

void PartyRoleNode::setGuanQuan() {
    if (!getChildByTag(kFigureTag) || m_circle) return;
    // Set once and never cleared: it stops a second circle here and tells sitOn to give the seated
    // copy one too.
    m_circle = true;
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* circle =
            GlobalWindows::openNode("hint_PartyPersonCircle.ccbi", this, RoleLoader::loader(), &manager)) {
        if (manager && !manager->getSequences().empty())
            manager->runAnimationsForSequenceNamed(manager->getSequences().front().name);
        addChild(circle, 2, kCircleTag);
    }
}

void PartyRoleNode::setPlayer(Player* player) { m_player = player; }

void PartyRoleNode::setItemBuild(Building* build) { m_build = build; }

// ---- walking ----

void PartyRoleNode::moveToPoint(const engine::Point& tile) {
    // The player's own avatar closes the open guest menu as it sets off; other guests walking
    // leave it open.
    if (getTag() == GlobalPlayers::get()->ownPlayer.id) deleteMenu();
    // The type is set before the walk starts, because both stopActionAllToStandup and moveEnd
    // decide by it.
    m_actionType = kToPoint;
    movePoint(tile);
}

void PartyRoleNode::moveToSitdown(const engine::Point& tile) {
    deleteMenu();
    m_actionType = kToSeat;
    movePoint(tile);
}

void PartyRoleNode::moveToLaohuji(const engine::Point& tile) {
    m_actionType = kToSlotMachine;
    movePoint(tile);
}

void PartyRoleNode::moveToMusic(const engine::Point& tile) {
    m_actionType = kToSongDesk;
    movePoint(tile);
}

void PartyRoleNode::stopActionAllToStandup() {
    stopAllActions();
    unscheduleAllSelectors();
    m_steps.clear();
    // A plain walk keeps its current animation, so redirecting a walking avatar does not flash the
    // standing pose in between. For the other types the name is cleared first so that "zlx" really
    // starts again.
    if (m_actionType != kToPoint) {
        m_animationName.clear();
        setAnimationName("zlx");
    }
}

void PartyRoleNode::movePoint(const engine::Point& target) {
    // A walk with no steps ends inside this call and may remove the avatar from its parent, so a
    // reference is held until the method returns.
    engine::RefPtr<PartyRoleNode> keep(this);
    const int type = m_actionType;
    stopActionAllToStandup();
    m_actionType = type;
    m_steps.clear();
    // While a step is under way, m_tile already names the tile it was heading for. A new route
    // therefore starts from that tile, while the first move runs from wherever the avatar is on
    // screen.
    engine::Array* path = m_finder ? m_finder->getPath(getRoleNodePoint(), target) : nullptr;
    if (path && path->count() > 0) {
        // The route runs from the target back to the start: the start goes, the rest is walked in reverse.
        path->removeLastObject();
        // For a route from A over B to C the array holds C, B, A. Dropping the last leaves C, B,
        // and counting down queues B, then C. The test is made before the decrement, so the
        // unsigned index ends at 0 without wrapping.
        for (std::size_t i = path->count(); i-- > 0;)
            m_steps.push_back(static_cast<TilePoint*>(path->objectAtIndex(i))->tilePosition);
    }
    // With no path the queue is empty and this goes straight to moveEnd, so each move request
    // reaches its end state.
    popStepAndAnimate();
}

void PartyRoleNode::popStepAndAnimate() {
    // The walk's end may remove the avatar from its parent.
    engine::RefPtr<PartyRoleNode> keep(this);
    if (m_steps.empty()) {
        moveEnd();
        return;
    }
    const engine::Point step = m_steps.front();
    // The depth changes as the step begins, so the avatar is sorted for the tile it is entering
    // during the whole step.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, depthOf(step));
    const engine::Point at = reviseItemPosition(step);
    const engine::Point d = step - m_tile;
    m_tile = step;
    // "zdx" goes with growing coordinates and "zds" with shrinking ones, and the mirroring tells
    // the axes apart: (1,0) gives "zdx" with direction 1, (-1,0) "zds" with 0, (0,1) "zdx" with 0
    // and (0,-1) "zds" with 1. Equal distances on both axes count as a y step.
    if (std::abs(static_cast<int>(d.x)) > std::abs(static_cast<int>(d.y))) {
        if (d.x > 0) {
            setRoleDirection(1);
            setAnimationName("zdx");
        } else {
            setAnimationName("zds");
            setRoleDirection(0);
        }
    } else if (d.y > 0) {
        setAnimationName("zdx");
        setRoleDirection(0);
    } else {
        setAnimationName("zds");
        setRoleDirection(1);
    }
    // The callback starts the next step only when this one has arrived, so one walk action runs at
    // a time. The tag lets actionInviteDance stop the walk without touching other actions.
    engine::Action* walk = engine::Sequence::create(engine::MoveTo::create(kStepSeconds, at),
                                                    engine::CallFunc::create([this] { popStepAndAnimate(); }));
    walk->setTag(kWalkActionTag);
    runAction(walk);
    m_steps.pop_front();
    // The menu is a child of the map, not of the avatar, so it has to be moved alongside. It
    // follows only the guest whose id it was opened for.
    if (PartyMapLayer* map = PartyMapLayer::myLayer())
        if (auto* menu = dynamic_cast<PartyPersonMenuCell*>(map->getChildByTag(kMenuTag));
            menu && menu->getPlayerID() == getTag())
            menu->runAction(engine::MoveTo::create(kStepSeconds, at));
}

// A plain walk ends as kStanding. The other types are kept and returned, so that the reader of the
// state can tell what the avatar has arrived for, such as a seat or the slot machine.
int PartyRoleNode::moveEnd() {
    const int type = m_actionType;
    if (m_actionType == kToPoint) {
        m_actionType = kStanding;
        if (m_goingHome) {
            // Leaving the parent may drop the last other reference, so one is held while the
            // removal runs.
            engine::RefPtr<PartyRoleNode> keep(this);
            removeFromParent();
        }
    }
    setAnimationName("zlx");
    return type == kToPoint ? kStanding : type;
}

// ---- seats ----

void PartyRoleNode::setSitdownAction(PartyItemObject* furniture) {
    // Set ahead of sitOn, which puts kStanding back when there is no seat or no copy.
    m_actionType = kSeated;
    sitOn(furniture, furniture ? furniture->checkChairCount(getTag()) : nullptr);
    // The standing avatar is hidden now, so a drink in its hand moves to the copy that is seen.
    if (m_copy) moveDrink(this, m_copy);
}

void PartyRoleNode::setSitdownActionToActConfig(PartyItemObject* furniture, int seat) {
    m_actionType = kSeated;
    sitOn(furniture, furniture ? furniture->loadIndexChairCount(getTag(), seat) : nullptr);
}

void PartyRoleNode::sitOn(PartyItemObject* furniture, const ActConfig* seat) {
    if (!seat) {
        m_actionType = kStanding;
        return;
    }
    PartyRoleNode* copy = createWith(m_roleLayout);
    if (!copy) {
        m_actionType = kStanding;
        return;
    }
    if (m_circle) copy->setGuanQuan();
    // The copy carries the guest's id as well, so a tap on it opens the menu for the same guest.
    copy->setTag(getTag());
    copy->setAnimationName("zxx");
    // Set before setRoleName, which reads the level to decide on the title.
    copy->m_titleLevel = m_titleLevel;
    if (auto* name = dynamic_cast<engine::LabelTTF*>(getChildByTag(kNameTag))) copy->setRoleName(name->getString());
    float x = RetinaTools::RetinaScale(static_cast<float>(seat->x));
    const float y = RetinaTools::RetinaScale(static_cast<float>(seat->y));
    int facing = seat->d;
    const Building* build = furniture->getItemBuild();
    // Turned furniture mirrors its seats. A seat at scaled x 30 with facing 1 gives direction 1 at
    // x 30; on turned furniture the facing becomes -1, which is direction 0, at x -30.
    if (build && build->dire >= 1) {
        facing = -facing;
        x = -x;
    }
    copy->setRoleDirection(facing < 1 ? 0 : 1);
    copy->setPosition(engine::Point(x, y));
    // Only the copy knows its furniture; on_click uses this to tell a seated avatar from a
    // standing one.
    copy->m_seat = furniture;
    engine::Node* holder = furniture->getPicture() ? furniture->getPicture() : furniture;
    holder->addChild(copy);
    // The part with tag 3 is lifted in front of its lower siblings, so that it can cover the
    // sitter.
    if (engine::Node* front = furniture->getChildByTag(3)) furniture->reorderChild(front, 100);
    m_copy = copy;
    // The original stays in the scene, only hidden, so it keeps its place, tag and tile for
    // standing up again.
    setVisible(false);
}

void PartyRoleNode::moveDrink(engine::Node* from, engine::Node* to) {
    auto* old = dynamic_cast<DrinkSprite*>(from->getChildByTag(kDrinkTag));
    if (!old) return;
    old->stopAction();
    if (DrinkSprite* drink = DrinkSprite::createDrinkSprite(old->getFrameName(), old->isMarked())) {
        drink->setPosition(engine::Point(0, 160));
        to->addChild(drink, 0, kDrinkTag);
        // The new sprite continues from the time the old one had used, so changing between
        // standing and sitting does not prolong the drink. A newly served one starts from 0.
        drink->actionRemove(old->getElapsed());
    }
    old->removeFromParentAndCleanup(true);
}

void PartyRoleNode::setDrinkAction(int code) {
    const PartyDrink* row = ConfigLogic::create()->getPartyDrinkByCode(std::to_string(code));
    // An unknown code returns before the current drink is touched.
    if (!row) return;
    engine::Node* holder = m_copy ? static_cast<engine::Node*>(m_copy) : this;
    // A new drink replaces the one in hand, so only one sits under the tag.
    holder->removeChildByTag(kDrinkTag, true);
    DrinkSprite* drink = DrinkSprite::createDrinkSprite(row->icon + ".png", false);
    if (!drink) return;
    drink->setPosition(engine::Point(0, RetinaTools::RetinaScaleForScale(160, 0.5f)));
    holder->addChild(drink, 0, kDrinkTag);
    drink->actionRemove(0);
}

void PartyRoleNode::actionInviteDance(int type) {
    // Standing up frees the seats too: a copy taken away alone would keep its seat held.
    if (m_actionType == kSeated) setStandupAction();
    m_actionType = kStanding;
    if (!m_steps.empty()) {
        m_steps.clear();
        stopActionByTag(kWalkActionTag);
    }
    setAnimationName(type == 0 ? "tw2x" : "tw2s");
    setRoleDirection(type == 0 ? 0 : 1);
}

void PartyRoleNode::setStandupAction() {
    if (m_actionType == kSeated) {
        // The seat is given back by asking each piece of furniture beside the avatar to drop its
        // id. This relies on the furniture and the avatar having the same parent.
        if (engine::Node* parent = getParent())
            for (engine::Node* child : parent->getChildren())
                if (auto* furniture = dynamic_cast<PartyItemObject*>(child)) furniture->removeChairCount(getTag());
        if (m_copy) {
            // The drink has to move before the copy is removed, or it would go with it.
            moveDrink(m_copy, this);
            m_copy->removeFromParent();
        }
        // The copy belonged to the furniture's node tree and may be gone now, so the plain pointer
        // must not be used again.
        m_copy = nullptr;
        setVisible(true);
        // Forgetting the name makes "zlx" start even if it was the last one recorded.
        m_animationName.clear();
        setAnimationName("zlx");
    }
    m_actionType = kStanding;
}

// ---- hints and bubbles ----

void PartyRoleNode::goHomeAction() {
    if (!getChildByTag(kLeaveTag))
        if (engine::Node* hint = GlobalWindows::openSubUI("hint_PartyLeave.ccbi", "HintPartyLeaveLayer",
                                                          CommonCCBILoader::loader(), nullptr)) {
            hint->setPosition(engine::Point(0, 160 * GlobalDrawing::wScale));
            addChild(hint, 9999, kLeaveTag);
        }
    // Set before the walk, because a walk without a route ends at once and moveEnd reads this flag
    // to remove the avatar. For the same reason the walk is the last thing done here.
    m_goingHome = true;
    moveToPoint(engine::Point(0, 1));
}

// Only the removal at the end is called off. A walk already under way goes on to its tile, and the
// avatar then stands there.
void PartyRoleNode::restConntion() {
    deleteLeave();
    m_goingHome = false;
}

void PartyRoleNode::showBubble(engine::Node* bubble, int tag, int actionTag, engine::Point at) {
    bubble->setPosition(at);
    // Starts at nothing so that the scale action has something to grow from.
    bubble->setScale(0);
    addChild(bubble, 9998, tag);
    const bool chat = tag == kChatTag;
    engine::Action* life =
        engine::Sequence::create(engine::EaseElasticInOut::create(engine::ScaleTo::create(kGrowSeconds, 1)),
                                 engine::DelayTime::create(kStaySeconds),
                                 engine::CallFunc::create([this, chat] { chat ? deleteMessage() : deleteVoice(); }));
    life->setTag(actionTag);
    // The action runs on the bubble, not on the avatar, so stopAllActions at the start of a walk
    // does not cut its time short. Undisturbed, the bubble goes after 1 + 10 = 11 s.
    bubble->runAction(life);
}

void PartyRoleNode::addMessage(const std::string& text, int kind) {
    // Clears the earlier bubbles and the leave hint first, so the new one does not overlap them.
    clearTitle();
    CFLabelTTF* bubble = CFLabelTTF::createWith("", RetinaTools::RetinaScaleForScale(18, 0.5f),
                                                kind == 1 ? "img_Chat_Frame_Private.png" : "img_Chat_Frame_Normal.png");
    if (bubble) {
        bubble->setString(text);
        const engine::Point anchor = nameAnchor();
        engine::Node* name = getChildByTag(kNameTag);
        const float nameHeight = name ? name->getContentSize().height : 0;
        // With centred anchors the bubble rests on the top of the name. For a name at y 200 and 20
        // high and a bubble 40 high, the centre is at 200 + 10 + 20 = 230, so its lower edge is at
        // 210, where the name ends.
        showBubble(bubble, kChatTag, kChatActionTag,
                   engine::Point(anchor.x + 40 * GlobalDrawing::wScale,
                                 anchor.y + nameHeight / 2 + bubble->getContentSize().height / 2));
    }
    // This node is hidden while seated, so the copy has to show the text too.
    if (m_copy) m_copy->addMessage(text, m_copyKind);
}

void PartyRoleNode::addVoice(const std::string& text, float duration) {
    clearTitle();
    auto* frame = dynamic_cast<PartyVoiceChatFrame*>(
        GlobalWindows::openSubUI(PartyVoiceChatFrame::kLayoutFile, PartyVoiceChatFrame::kClassName,
                                 PartyVoiceChatFrameLoader::loader(), nullptr));
    if (frame) {
        frame->setAnimationManager(dynamic_cast<engine::AnimationManager*>(frame->getUserObject()));
        // The bubble's height is taken from its button when there is one, otherwise from the whole
        // frame.
        const engine::Node* bubble = frame->getButton() ? static_cast<const engine::Node*>(frame->getButton()) : frame;
        const engine::Point anchor = nameAnchor();
        showBubble(
            frame, kVoiceTag, kVoiceActionTag,
            engine::Point(anchor.x + 40 * GlobalDrawing::wScale, anchor.y + bubble->getContentSize().height / 2));
    }
    if (m_copy) m_copy->addVoice(text, duration);
}

void PartyRoleNode::deleteMessage() { removeChildByTag(kChatTag, true); }

void PartyRoleNode::deleteVoice() {
    engine::Node* voice = getChildByTag(kVoiceTag);
    if (!voice) return;
    // A voice still playing keeps its bubble (hidden) so its countdown can bring the music back.
    auto* frame = dynamic_cast<PartyVoiceChatFrame*>(voice);
    if (frame && frame->isPlaying()) voice->setVisible(false);
    else removeChildByTag(kVoiceTag, true);
}

void PartyRoleNode::deleteLeave() { removeChildByTag(kLeaveTag, true); }

// The map holds the one guest menu under this tag, so this closes it whichever guest it was opened
// for.
void PartyRoleNode::deleteMenu() {
    if (PartyMapLayer* map = PartyMapLayer::myLayer()) map->removeChildByTag(kMenuTag, true);
}

void PartyRoleNode::clearTitle() {
    deleteMessage();
    // Held by a reference because deleteVoice may remove the node, and its parent is looked at
    // afterwards: still this avatar means it was only hidden.
    if (engine::RefPtr<engine::Node> voice = getChildByTag(kVoiceTag)) {
        // A voice still playing goes on hidden until its countdown brings the music back, but its tag and
        // its 10 s belong to the bubble that follows: one bubble under the tag, and no early removal of it.
        voice->stopActionByTag(kVoiceActionTag);
        deleteVoice();
        if (voice->getParent() == this) voice->setTag(engine::Node::kInvalidTag);
    }
    deleteLeave();
}

// ---- the guest menu ----

void PartyRoleNode::on_click(engine::Ref*, engine::ControlEvent) {
    if (getTag() == GlobalPlayers::get()->ownPlayer.id) return;
    deleteMenu();
    engine::Point at = getPosition();
    // A seated copy's position is relative to its seat, while the menu is placed on the map. A
    // copy at (20,40) on furniture at (300,100) gives (320,140).
    if (m_seat) at = at + m_seat->getPosition();
    addMenu(at);
}

void PartyRoleNode::addMenu(const engine::Point& point) {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    if (!map) return;
    auto* menu = dynamic_cast<PartyPersonMenuCell*>(
        GlobalWindows::openSubUI("hint_PartyPersonSelectMenu.ccbi", "HintPartyPersonSelectMenuLayer",
                                 PartyPersonMenuCellLoader::loader(), nullptr));
    if (!menu) return;
    // The id ties the menu to this guest, and popStepAndAnimate compares it to decide whether the
    // menu walks along.
    menu->setPlayerID(getTag());
    menu->setPosition(point);
    map->addChild(menu, 999999, kMenuTag);
}
