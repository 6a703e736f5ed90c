// The avatar of one guest in the party room.
#include "party/PartyRole.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "club/AStarFinder.h"
#include "club/Bar.h"
#include "club/GameMap.h"
#include "club/RoleAnimations.h"
#include "club/TilePoint.h"
#include "data/ActConfig.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPersonMenuCell.h"
#include "party/PartyVoiceChatFrame.h"
#include "party/TitleCCBNode.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"
#include "shell/widgets/CFLabelTTF.h"

namespace {

// Shows one guest in the room and moves it between walking, sitting, dancing and leaving.
// movePoint() turns a path into a queue of tiles, popStepAndAnimate() walks them one by one, and
// moveEnd() decides what arrival means from m_state, m_seat and m_leaving. Sitting moves the node
// from the item layer into the furniture, and moveToUp() brings it back. Several of these calls
// can take the avatar out of its parent, so they hold a reference to it while they run.
constexpr const char* kVipSheet = "VIP.plist";
// Avatars alive: the sheet goes with the last of them, not from under the others.
int s_liveRoles = 0;

PartyItemLayer* itemLayer() {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getPartyItemLayer() : nullptr;
}

const GameMap* liveMap() {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getGameMap() : nullptr;
}

const Bar* club() {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getBar() : nullptr;
}

// The tile sum decides first and y breaks ties: (3,5) gives 805, (5,3) gives 803 and the next row
// (4,5) gives 905. The order holds while y stays below 100.
int depthOf(const engine::Point& tile) { return static_cast<int>((tile.x + tile.y) * 100 + tile.y); }

// Grouped particles move along with their emitter instead of trailing behind a walking avatar.
// Only direct children are reached.
void groupParticles(engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            particles->setPositionType(engine::ParticlePositionType::Grouped);
}

}  // namespace

PartyRole::PartyRole() {
    ++s_liveRoles;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kVipSheet);
}

PartyRole::~PartyRole() {
    // The manager may outlive the avatar, and must not report the end of an animation to it then.
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
    if (--s_liveRoles == 0) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kVipSheet);
}

PartyRole* PartyRole::create(const Player& player) {
    auto* role = new PartyRole();
    // A failed init() deletes the object before it was autoreleased, so it is freed exactly once.
    if (!role->init(player)) {
        delete role;
        return nullptr;
    }
    role->autorelease();
    return role;
}

// Gets deeper in colour with the level: 0 gives (255, 250, 233), 5 gives (255, 220, 128). At 12
// blue would be -19, and without the clamp the cast would wrap it to a bright value.
engine::Color3B PartyRole::nameColour(int vip) {
    const int v = std::max(vip, 0);
    return engine::Color3B(255, static_cast<unsigned char>(std::max(0, 250 - 6 * v)),
                           static_cast<unsigned char>(std::max(0, 233 - 21 * v)));
}

bool PartyRole::init(const Player& player) {
    if (!engine::Node::init()) return false;
    // Only these five values are copied; the rest of m_player keeps its defaults and can't be
    // relied on.
    m_player.id = player.id;
    m_player.nickname = player.nickname;
    m_player.attire = player.attire;
    m_player.titleLevel = player.titleLevel;
    m_player.vip = player.vip;
    m_finder = AStarFinder::create();
    // The finder needs the size of the club's grid before it is asked for a path.
    if (const Bar* bar = club()) m_finder->setMapInfo(bar->row, bar->col);

    const std::string outfit = player.attire + ".ccbi";
    engine::AnimationManager* manager = nullptr;
    if (engine::Node* picture = GlobalWindows::openNode(outfit.c_str(), this, RoleLoader::loader(), &manager)) {
        m_manager = manager;
        // The end of each animation is reported to this object, which is what paces the dances.
        if (m_manager) m_manager->setDelegate(this);
        addChild(picture, 3, kOutfitTag);
        groupParticles(picture);
        setAnimationName("zlx");
    } else {
        engine::log(engine::LogLevel::Warn, "party avatar %d: outfit layout %s missing", player.id, outfit.c_str());
    }
    // The own avatar alone gets a halo, drawn at depth 2 just under the outfit at 3.
    if (isSelf() && !getChildByTag(kHaloTag))
        if (engine::Node* halo = GlobalWindows::openSubUI(
                "hint_PartyPersonCircle.ccbi", "ParticlePartyPersonCircleLayer", RoleLoader::loader(), nullptr))
            addChild(halo, 2, kHaloTag);

    engine::LabelTTF* name = engine::LabelTTF::create(player.nickname, "", 16 * GlobalDrawing::wScale);
    name->setColor(nameColour(player.vip));
    addChild(name, 0, kNameTag);
    if (player.titleLevel >= 1) {
        if (TitleCCBNode* title = TitleCCBNode::create()) {
            title->setLevel(player.titleLevel);
            addChild(title, 0, kTitleTag);
        }
    }
    // A button over an empty picture makes the figure itself react to touch; it must not zoom, and
    // it fires on touch down.
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::create("empty.png"));
    button->setPreferredSize(engine::Size(80 * GlobalDrawing::wScale, 140 * GlobalDrawing::wScale));
    button->setZoomOnTouchDown(false);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(PartyRole::btnClick),
                                                engine::kControlEventTouchDown);
    addChild(button, 0, kButtonTag);
    placeLabels(false);

    // The entrance tile, the same one moveToHome() walks back to. There is no parent yet, so only
    // the node's own depth is set.
    setRolePoint(engine::Point(0, 1));
    if (PartyMapLayer* map = PartyMapLayer::myLayer()) map->getRoles()->setObject(this, m_player.id);
    return true;
}

bool PartyRole::isSelf() const { return m_player.id == GlobalPlayers::get()->ownPlayer.id; }

// A seated figure is lower, so the labels drop by 40 and the touch area by 20, before scaling. The
// halo and outfit stay put.
void PartyRole::placeLabels(bool seated) {
    const float w = GlobalDrawing::wScale;
    if (engine::Node* name = getChildByTag(kNameTag)) name->setPosition(engine::Point(0, (seated ? 120 : 160) * w));
    if (engine::Node* title = getChildByTag(kTitleTag)) title->setPosition(engine::Point(0, (seated ? 140 : 180) * w));
    if (engine::Node* button = getChildByTag(kButtonTag)) button->setPosition(engine::Point(0, (seated ? 50 : 70) * w));
}

void PartyRole::setAnimationName(const std::string& name) {
    // Asking for the running animation again does nothing, so several steps in one direction don't
    // restart the walk at each tile.
    if (name == m_animationName) return;
    m_animationName = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

void PartyRole::setRoleDirection(int direction) {
    // Anything but 0 counts as 1, which is the same picture mirrored through a negative scale.
    m_direction = direction == 0 ? 0 : 1;
    if (engine::Node* outfit = getChildByTag(kOutfitTag)) outfit->setScaleX(m_direction == 0 ? 1.0f : -1.0f);
}

void PartyRole::setRolePoint(const engine::Point& tile) {
    m_tile = tile;
    // Under a parent the depth must go through reorderChild(), so that the siblings are sorted
    // anew.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, depthOf(tile));
    else setZOrder(depthOf(tile));
    setPosition(PartyItemLayer::reviseItemPosition(tile));
}

bool PartyRole::isCanMoveTo(const engine::Point& tile) const {
    const Bar* bar = club();
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    // The bounds come first, so floorValue() is never asked about a tile outside the grid. Valid x
    // runs from 0 to row - 1 and valid y from 0 to col - 1.
    if (!bar || x < 0 || x > bar->row - 1 || y < 0 || y > bar->col - 1) return false;
    const GameMap* map = liveMap();
    return map && map->floorValue(x, y) != GameMap::kFloorFurniture;
}

void PartyRole::setSeatFurniture(PartyItemObject* furniture) { m_seat = furniture; }

// ---- walking ----

void PartyRole::movePoint(const engine::Point& target) {
    // A walk with no steps left can end inside this call and remove the avatar.
    engine::RefPtr<PartyRole> keep(this);
    if (isSelf())
        if (PartyItemLayer* items = itemLayer()) {
            // The arrow marks the furniture the own player is heading for; any other walk takes it
            // away.
            if (m_state == kWalkingToSeat && m_seat) items->addArrow(m_seat);
            else items->removeArrow();
        }
    // A new target replaces what was left of the old route.
    m_steps.clear();
    // Starts from m_tile, which during a step is already the tile being entered, so a change of
    // mind continues from there.
    engine::Array* path = m_finder ? m_finder->getPath(m_tile, target) : nullptr;
    if (path && path->count() > 0) {
        // The route runs from the target back to the start: the start goes, the rest is walked in reverse.
        path->removeLastObject();
        // A path of T, B, A, S loses S and is queued as A, B, T.
        for (std::size_t i = path->count(); i-- > 0;)
            m_steps.push_back(static_cast<TilePoint*>(path->objectAtIndex(i))->tilePosition);
        return popStepAndAnimate();
    }
    // Already home: the leaving avatar goes at once.
    if (m_leaving) return moveEnd();
    // With no route the wish for a seat is dropped too, or a later arrival would still try to sit
    // down.
    m_seat = nullptr;
    m_state = kStanding;
    if (isSelf()) GlobalWindows::showMsgWithLabel("此处无法到达");
}

void PartyRole::popStepAndAnimate() {
    // Arrival may remove this avatar from its parent: it stays alive until this call ends.
    engine::RefPtr<PartyRole> keep(this);
    // Keeps a single chain of steps alive. A new route set in the middle of a step would otherwise
    // have two callbacks emptying the same queue.
    stopActionByTag(kStepActionTag);
    if (m_steps.empty()) return moveEnd();
    const engine::Point s = m_steps.front();
    m_steps.pop_front();
    // The depth of the next tile applies from the start of the step, before the figure gets there.
    if (engine::Node* parent = getParent()) parent->reorderChild(this, depthOf(s));
    const engine::Point d = s - m_tile;
    // Two animations and a mirror cover four ways: (1,0) is "zdx" facing 1, (-1,0) is "zds" facing
    // 0, (0,1) is "zdx" facing 0 and (0,-1) is "zds" facing 1. Equal distances fall to the y
    // branch.
    if (std::abs(d.y) < std::abs(d.x)) {
        setAnimationName(d.x > 0 ? "zdx" : "zds");
        setRoleDirection(d.x > 0 ? 1 : 0);
    } else {
        setAnimationName(d.y > 0 ? "zdx" : "zds");
        setRoleDirection(d.y > 0 ? 0 : 1);
    }
    // Walking ends a dance, while kWalkingToSeat survives each step because moveEnd() needs it.
    if (m_state == kDancing) m_state = kStanding;
    m_tile = s;
    const engine::Point at = PartyItemLayer::reviseItemPosition(s);
    // The next tile is taken only after the move has finished, so the queue drains at one tile per
    // kStepSeconds.
    engine::Action* step = engine::Sequence::create(engine::MoveTo::create(kStepSeconds, at),
                                                    engine::CallFunc::create([this] { popStepAndAnimate(); }));
    step->setTag(kStepActionTag);
    runAction(step);
    // An open menu for this guest is a child of the map, so it has to be moved along with the same
    // duration.
    if (PartyMapLayer* map = PartyMapLayer::myLayer())
        if (auto* menu = dynamic_cast<PartyPersonMenuCell*>(map->getChildByTag(kMenuTag));
            menu && menu->getPlayerID() == m_player.id)
            menu->runAction(engine::MoveTo::create(kStepSeconds, at));
}

void PartyRole::moveEnd() {
    engine::RefPtr<PartyRole> keep(this);
    setAnimationName("zlx");
    // Only the own avatar seats itself on arrival, with -1 leaving the choice of seat to the
    // furniture.
    if (m_seat && m_state == kWalkingToSeat && isSelf()) moveToSite(m_seat, -1);
    if (m_leaving) {
        // The entry may by now belong to a newer avatar with the same id, which must stay
        // registered.
        if (PartyMapLayer* map = PartyMapLayer::myLayer())
            if (map->getRoles()->objectForKey(m_player.id) == this) map->getRoles()->removeObjectForKey(m_player.id);
        removeFromParentAndCleanup(true);
        return;
    }
    // Whoever sits, or still waits for a seat, doesn't start to dance.
    if (m_state == kWalkingToSeat || m_state == kSeated) return;
    const GameMap* map = liveMap();
    // A tile of furniture that can be walked on is what starts a dance.
    if (map &&
        map->floorValue(static_cast<int>(m_tile.x), static_cast<int>(m_tile.y)) == GameMap::kFloorWalkableFurniture) {
        setAnimationName("tw2x");
        m_state = kDancing;
        m_danceCountdown = kDanceLoops;
    }
}

// ---- seats ----

void PartyRole::moveToSite(PartyItemObject* furniture, int seat) {
    if (!furniture) return;
    // Between leaving the old parent and joining the furniture nothing else may hold the avatar.
    engine::RefPtr<PartyRole> keep(this);
    if (isSelf())
        if (PartyItemLayer* items = itemLayer()) items->removeArrow();
    stopActionByTag(kStepActionTag);
    m_steps.clear();
    // Any index other than -1 asks for that very seat.
    const ActConfig* point =
        seat == -1 ? furniture->checkChairCount(m_player.id) : furniture->loadIndexChairCount(m_player.id, seat);
    // With no seat to be had, the walk has stopped but parent, state and m_seat are unchanged.
    if (!point) return;
    m_seat = furniture;
    // Without cleanup, since the same node is added again below.
    removeFromParentAndCleanup(false);
    m_state = kSeated;
    clearAll();
    setAnimationName("zxx");
    float x = RetinaTools::RetinaScale(static_cast<float>(point->x));
    int direction = point->d;
    // Furniture turned the other way mirrors its seats: x 30 with direction 1 becomes -30 with -1,
    // which then faces 0.
    const Building* build = furniture->getItemBuild();
    if (build && build->dire == 1) {
        x = -x;
        direction = -direction;
    }
    setPosition(engine::Point(x, RetinaTools::RetinaScale(static_cast<float>(point->y))));
    placeLabels(true);
    setRoleDirection(direction < 1 ? 0 : 1);
    // The seat position is relative to the furniture, so the avatar hangs under its picture, or
    // under the item itself when there is none.
    engine::Node* holder = furniture->getPicture() ? furniture->getPicture() : furniture;
    holder->addChild(this);
}

void PartyRole::moveToUp() {
    // Does nothing for an avatar that isn't seated, which lets moveToHome() call it in any state.
    if (!m_seat || m_state != kSeated) return;
    engine::RefPtr<PartyRole> keep(this);
    clearAll();
    PartyItemObject* furniture = m_seat;
    // The seat is given up by player id, before the avatar leaves the furniture.
    furniture->removeChairCount(m_player.id);
    m_state = kStanding;
    removeFromParentAndCleanup(false);
    const Building* build = furniture->getItemBuild();
    // Furniture at (4,6) tries (5,6), then (4,7). If both are blocked the avatar stands on the
    // last tile it walked to.
    engine::Point stand = m_tile;
    if (build) {
        const engine::Point right(static_cast<float>(build->x + 1), static_cast<float>(build->y));
        const engine::Point down(static_cast<float>(build->x), static_cast<float>(build->y + 1));
        if (isCanMoveTo(right)) stand = right;
        else if (isCanMoveTo(down)) stand = down;
    }
    // The player id doubles as the tag under which the avatar sits in the item layer.
    if (PartyItemLayer* items = itemLayer()) items->addChild(this, depthOf(stand), m_player.id);
    setRolePoint(stand);
    placeLabels(false);
    setTag(m_player.id);
    m_seat = nullptr;
    setAnimationName("zlx");
}

void PartyRole::moveToHome() {
    engine::RefPtr<PartyRole> keep(this);
    // A second call leaves the mark already shown in place.
    if (!getChildByTag(kLeaveTag))
        if (engine::Node* mark = GlobalWindows::openSubUI("hint_PartyLeave.ccbi", "HintPartyLeaveLayer",
                                                          CommonCCBILoader::loader(), nullptr)) {
            mark->setPosition(engine::Point(0, 160 * GlobalDrawing::wScale));
            addChild(mark, 9999, kLeaveTag);
        }
    // Set before movePoint(), because an avatar with no way to walk goes straight to moveEnd() in
    // that call and is removed only if the flag is up. Standing up comes first, as a seated avatar
    // is still a child of the furniture.
    m_leaving = true;
    m_lastWalkTarget.reset();
    moveToUp();
    movePoint(engine::Point(0, 1));
}

void PartyRole::restConntion() {
    removeChildByTag(kLeaveTag, true);
    // A walk home already under way goes on, but its end no longer removes the avatar.
    m_leaving = false;
}

// ---- bubbles ----

engine::Point PartyRole::headPoint() const {
    // An outfit without a head node falls back to a fixed height, that of a standing guest's name.
    engine::Node* outfit = getChildByTag(kOutfitTag);
    engine::Node* head = outfit ? outfit->getChildByTag(kHeadTag) : nullptr;
    return head ? head->getPosition() : engine::Point(0, 160 * GlobalDrawing::wScale);
}

void PartyRole::showBubble(engine::Node* bubble, int tag, int actionTag) {
    addChild(bubble, 9998, tag);
    popBubble(bubble, actionTag);
}

void PartyRole::popBubble(engine::Node* bubble, int actionTag) {
    // Ends the earlier countdown first; a refilled bubble would otherwise vanish when the time of
    // its old text runs out. It grows for one second, stays for ten and then removes itself.
    bubble->stopActionByTag(actionTag);
    bubble->setScale(0);
    engine::Action* show =
        engine::Sequence::create(engine::EaseElasticInOut::create(engine::ScaleTo::create(1.0f, 1.0f)),
                                 engine::DelayTime::create(10.0f), engine::RemoveSelf::create());
    show->setTag(actionTag);
    bubble->runAction(show);
}

void PartyRole::addMessage(const std::string& text, int kind) {
    const bool whispered = kind == 1;
    // A guest who floods the room refills the bubble already shown instead of making one a line.
    auto* bubble = dynamic_cast<CFLabelTTF*>(getChildByTag(kChatTag));
    // Private and normal bubbles have different frames, so only one of the same kind can be
    // refilled.
    const bool refill = bubble && m_chatWhispered == whispered;
    if (refill) {
        // Only the voice bubble goes here; clearAll() would also remove the chat bubble about to
        // be reused.
        clearVoice();
    } else {
        clearAll();
        bubble = CFLabelTTF::createWith("", RetinaTools::RetinaScaleForScale(18, 0.5f),
                                        whispered ? "img_Chat_Frame_Private.png" : "img_Chat_Frame_Normal.png");
        if (!bubble) return;
        m_chatWhispered = whispered;
    }
    // The text comes before the position, which uses the height the bubble gets from it.
    bubble->setString(text);
    const engine::Node* name = getChildByTag(kNameTag);
    const float nameHeight = name ? name->getContentSize().height : 0;
    const engine::Point head = headPoint();
    bubble->setPosition(engine::Point(head.x + 40 * GlobalDrawing::wScale,
                                      head.y + nameHeight / 2 + bubble->getContentSize().height / 2));
    if (refill) popBubble(bubble, kChatActionTag);
    else showBubble(bubble, kChatTag, kChatActionTag);
}

void PartyRole::addVoice(const std::string& file, float seconds, bool isPublic) {
    // Chat and voice replace each other, so one avatar never shows both.
    clearAll();
    PartyVoiceChatFrame* bubble = PartyVoiceChatFrame::show(nullptr, file, seconds, isPublic);
    if (!bubble) return;
    const engine::Point head = headPoint();
    bubble->setPosition(
        engine::Point(head.x + 40 * GlobalDrawing::wScale, head.y + bubble->getContentSize().height / 2));
    showBubble(bubble, kVoiceTag, kVoiceActionTag);
}

void PartyRole::clearMessage() { removeChildByTag(kChatTag, true); }
void PartyRole::clearVoice() { removeChildByTag(kVoiceTag, true); }
void PartyRole::clearLeave() { removeChildByTag(kLeaveTag, true); }

void PartyRole::clearAll() {
    clearMessage();
    clearVoice();
}

// ---- the guest menu ----

void PartyRole::btnClick(engine::Ref*, engine::ControlEvent) {
    // The own avatar has no menu. For a guest who is leaving, addMenu() opens nothing, but the
    // menu of another guest still closes here.
    if (isSelf()) return;
    clearMenu();
    addMenu();
}

void PartyRole::clearMenu() {
    if (PartyMapLayer* map = PartyMapLayer::myLayer()) map->removeChildByTag(kMenuTag, true);
}

void PartyRole::addMenu() {
    if (isSelf() || m_leaving) return;
    PartyMapLayer* map = PartyMapLayer::myLayer();
    if (!map) return;
    map->removeChildByTag(kMenuTag, true);
    auto* menu = dynamic_cast<PartyPersonMenuCell*>(
        GlobalWindows::openSubUI(PartyPersonMenuCell::kLayoutFile, PartyPersonMenuCell::kClassName,
                                 PartyPersonMenuCellLoader::loader(), nullptr));
    if (!menu) return;
    engine::Point at = getPosition();
    // A seated avatar's position counts from its furniture: (200, 300) and (-30, 50) put the menu
    // at (170, 350).
    if (m_state == kSeated && m_seat) at = m_seat->getPosition() + getPosition();
    menu->setPosition(at);
    // The id is also how popStepAndAnimate() recognises the menu it must move.
    menu->setPlayerID(m_player.id);
    menu->setNickName(m_player.nickname);
    map->addChild(menu, 0, kMenuTag);
}

// ---- dancing ----

void PartyRole::completedAnimationSequenceNamed(const char*) {
    if (m_state != kDancing) return;
    // A count of 2 lets two endings pass, at 1 and 0, and the third picks a new dance.
    if (--m_danceCountdown >= 0) return;
    m_danceCountdown = kDanceLoops;
    setRoleDirection(GlobalFormat::random(0, 1) == 1 ? 0 : 1);
    const char* suffix = GlobalFormat::random(0, 1) == 1 ? "x" : "s";
    static const char* const kDances[] = {"tw2", "tw3", "tw4", "tw5", "lw"};
    // The clamp keeps the index inside the five names whatever the random call returns.
    const char* dance = kDances[std::clamp(GlobalFormat::random(0, 4), 0, 4)];
    // Drawing the current dance again starts nothing anew, as setAnimationName() ignores an
    // unchanged name.
    setAnimationName(std::string(dance) + suffix);
}
