// One guest of the club: its look, name label, tile walking, seated copy, star and its visit's script.
#include "club/NewRoleNode.h"

#include <cmath>
#include <cstdio>

#include "club/AStarFinder.h"
#include "club/ClubFloor.h"
#include "club/ClubNotifications.h"
#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/MapRoot.h"
#include "club/PickUpItem.h"
#include "club/RoleAnimations.h"
#include "club/RoleValue.h"
#include "club/StarButton.h"
#include "club/TilePoint.h"
#include "data/ActConfig.h"
#include "data/ItemLogic.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "shell/util/EngineUtility.h"
#include "social/Neighbor.h"

// Drives a guest's visit as a chain of timed animations and tile walks. nextAction plays a step's
// animation and schedules its method; steps that need a place choose one and call moveToPoint, and
// when the walk runs out moveEnd reads m_action to pick what follows. m_phase carries the visit
// from drinking, through sitting or dancing, to leaving. Seats and dance points are shared records
// whose "k" marks a claim, so a claim has to be given back when the guest is done or finds no
// route. While seated, the walking guest is hidden and a copy of it shows on the chair.
const engine::Point NewRoleNode::kEntranceTile(0, 1);
const engine::Point NewRoleNode::kDoorTile(0, 2);

namespace {

constexpr float kNameFontSize = 16;
// The tag lets moveToPoint stop a running step without touching the guest's other actions, such as
// a pending delay.
constexpr int kStepActionTag = 0x4e52;
constexpr int kIncomeZ = 999999999;

engine::Dictionary* recordAt(engine::Array* list, unsigned int i) {
    return dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
}

// A record without "p" gives (-1, -1), so it cannot be mistaken for tile (0, 0).
engine::Point tileOf(engine::Dictionary* record) {
    auto* p = dynamic_cast<engine::Dictionary*>(record->objectForKey("p"));
    return p ? EngineUtility::objectToPoint(p) : engine::Point(-1, -1);
}

// A missing key reads as 0: a seat without "k" counts as free, and a drink without "b" as sold
// out.
int intOf(engine::Dictionary* record, const char* key) {
    return record->objectForKey(key) ? record->valueForKey(key)->intValue() : 0;
}

void setText(engine::Dictionary* record, const char* key, const char* value) {
    record->setObject(engine::String::create(value), key);
}

// Gives 0 while there is no map; toThinkStroll tests for that before it uses the size as a
// divisor.
int mapColumns() {
    const GameMap* map = Global::instance()->gameMap;
    return map ? map->getXExtent() : 0;
}

int mapRows() {
    const GameMap* map = Global::instance()->gameMap;
    return map ? map->getYExtent() : 0;
}

// n must not be 0, as the modulo would divide by zero; callers test their list first.
unsigned int pick(unsigned int n) { return static_cast<unsigned int>(engine::Random::next() % n); }

}  // namespace

// ---- creation ----

namespace {
// Owns the new guest until init has answered: a failure deletes it and gives null, a success hands
// it to the autorelease pool, so the caller has to retain it or add it to a parent.
template <class Init>
NewRoleNode* made(NewRoleNode* guest, Init init) {
    if (!init(guest)) {
        delete guest;
        return nullptr;
    }
    guest->autorelease();
    return guest;
}
}  // namespace

NewRoleNode* NewRoleNode::createWithForType(RoleType type) {
    return made(new NewRoleNode(), [type](NewRoleNode* g) {
        switch (type) {
            case RoleTypePlain: return g->initWithPlainRole();
            case RoleTypeSpecial: return g->initWithSpecial("");
            case RoleTypeAdmin: return g->initWithAdmin();
        }
        return false;
    });
}

NewRoleNode* NewRoleNode::createWithForSuperRole(const std::string& name) {
    return made(new NewRoleNode(), [&name](NewRoleNode* g) { return g->initWithSpecial(name); });
}

NewRoleNode* NewRoleNode::createWithAnimition(const std::string& layout, const std::string& animation, RoleType type,
                                              const std::string& friendName, int vipLevel) {
    return made(new NewRoleNode(),
                [&](NewRoleNode* g) { return g->initWithAnimition(layout, animation, type, friendName, vipLevel); });
}

// The manager may outlive the guest, so it must not keep a pointer to it as delegate. Giving the
// name back to the registry lets the same neighbor appear again.
NewRoleNode::~NewRoleNode() {
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
    if (!m_friendName.empty()) RoleValue::myValue()->removeAddRoleName(m_friendName);
    deleteSitdonw();
}

std::string NewRoleNode::swicthAction(int n) {
    static const char* const kLooks[] = {"vxgk1.ccbi", "vxgk2.ccbi", "vxgk3.ccbi", "vxgk4.ccbi", "vxgk5.ccbi",
                                         "nxgk3.ccbi", "nxgk4.ccbi", "nxgk5.ccbi", "nxgk2.ccbi", "nxgk1.ccbi"};
    return n >= 0 && n < 10 ? kLooks[n] : "";
}

// Green and blue fall with the level and red stays at 255: level 3 gives (255, 232, 170). The
// double modulo keeps a negative result in byte range, so at level 12 blue is 233 - 252 = -19,
// which becomes 237.
engine::Color3B NewRoleNode::vipColour(int vipLevel) {
    auto mod256 = [](int v) { return static_cast<unsigned char>(((v % 256) + 256) % 256); };
    return {255, mod256(250 - 6 * vipLevel), mod256(233 - 21 * vipLevel)};
}

// Shared start of the walking kinds. The finder takes the map size at this moment, so the map
// should exist before the guest is made. Guests built by initWithAnimition skip this and have no
// finder.
bool NewRoleNode::initWalker() {
    if (!engine::Node::init()) return false;
    m_finder = AStarFinder::create();
    m_finder->setMapInfo(mapColumns(), mapRows());
    m_steps = engine::Array::create();
    m_strolls = 0;
    m_served = 0;
    m_level = 0;
    m_phase = 0;
    m_npcCode = "NPC";
    return true;
}

// The members change only after the layout was read, so a caller may try again with another layout
// after a failure. m_layout is kept because addSitDownRole opens the same look for the seated
// copy.
bool NewRoleNode::readLayout(const std::string& layout, const std::string& animation) {
    engine::AnimationManager* manager = nullptr;
    engine::Node* root = Global::openNode(layout.c_str(), this, RoleLoader::loader(), &manager);
    if (!root) {
        engine::log(engine::LogLevel::Error, "guest: layout \"%s\" not read", layout.c_str());
        return false;
    }
    m_layout = layout;
    m_manager = manager;
    if (m_manager) m_manager->setDelegate(this);
    m_root = root;
    root->setTag(kRootTag);
    addChild(root);
    play(animation);
    return true;
}

// Grouped particles move along with their emitter instead of trailing behind a walking guest. Only
// direct children of the layout root are looked at.
void NewRoleNode::groupParticles(bool firstOnly) {
    if (!m_root) return;
    for (engine::Node* child : m_root->getChildren()) {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) {
            particles->setPositionType(engine::ParticlePositionType::Grouped);
            if (firstOnly) return;
        }
    }
}

engine::Point NewRoleNode::nameAnchor() const {
    engine::Node* anchor = m_root ? m_root->getChildByTag(kNameAnchorTag) : nullptr;
    return anchor ? anchor->getPosition() : engine::Point();
}

void NewRoleNode::addNameLabel(const std::string& text) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", kNameFontSize * Global::wScale);
    if (!label) return;
    label->setTag(kNameTag);
    label->setPosition(nameAnchor());
    addChild(label);
}

// Starts from a random look and, for 5 draws in 100, tries to take the outfit and name of a
// neighbor. That happens only at home, when the neighbor has an outfit and no present guest is
// registered under the name; otherwise the guest stays anonymous.
bool NewRoleNode::initWithPlainRole() {
    if (!initWalker()) return false;
    m_type = RoleTypePlain;
    m_drinksPerVisit = 1;
    std::string layout = swicthAction(static_cast<int>(engine::Random::next() % 10));
    m_friendName.clear();
    if (engine::Random::next() % 100 < 5) {
        engine::Array* free = PlayerLogic::create()->getNeighborsNotHire();
        if (free && !free->empty()) {
            auto* chosen = dynamic_cast<Neighbor*>(free->objectAtIndex(pick(free->count())));
            RoleValue* registry = RoleValue::myValue();
            if (chosen && Global::instance()->isHome() && !chosen->attire.empty() &&
                !registry->checkRoleName(chosen->nickName)) {
                layout = chosen->attire + ".ccbi";
                m_friendName = chosen->nickName;
                // The name is registered before the outfit is read, so the failure branch below
                // has to take it out again.
                registry->setAddRoleName(m_friendName);
                if (chosen->vip > 0) m_vipLevel = chosen->vip;
            }
        }
    }
    if (!readLayout(layout, "zlx")) {
        if (m_friendName.empty()) return false;
        // An outfit the client cannot show: the guest comes anonymous in a random look.
        RoleValue::myValue()->removeAddRoleName(m_friendName);
        m_friendName.clear();
        m_vipLevel = 0;
        if (!readLayout(swicthAction(static_cast<int>(engine::Random::next() % 10)), "zlx")) return false;
    }
    // Used by drinkEnd as a percentage; a star guest gets 100 instead.
    m_starChance = 50;
    groupParticles(false);
    addNameLabel(m_friendName);
    if (m_vipLevel > 0) {
        if (auto* label = getChildByTag(kNameTag)) label->setColor(vipColour(m_vipLevel));
        char frame[48];
        std::snprintf(frame, sizeof frame, "img_VIP_Normal_%d.png", m_vipLevel);
        if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(frame)) {
            badge->setScale(0.75f);
            const engine::Point anchor = nameAnchor();
            badge->setPosition(engine::Point(anchor.x, anchor.y + 20 * Global::wScale));
            addChild(badge);
        }
    }
    return true;
}

bool NewRoleNode::initWithSpecial(const std::string& name) {
    if (!initWalker()) return false;
    m_type = RoleTypeSpecial;
    Global* hub = Global::instance();
    // The interval lives in the shared hub, so it affects more than this guest; toGoHome sets it
    // anew when a star guest leaves.
    hub->guestInterval = hub->isHome() && PingLogic::create()->crowdBoost > 0 ? 1.0f : 2.0f;
    m_drinksPerVisit = 5;
    m_friendName.clear();
    if (!readLayout(name + ".ccbi", "zlx")) return false;
    groupParticles(false);
    m_starChance = 100;
    return true;
}

// Takes no drinks and does not follow the visit's script: popStepAndAnimate leaves this type
// standing when its walk ends instead of calling moveEnd.
bool NewRoleNode::initWithAdmin() {
    if (!initWalker()) return false;
    m_type = RoleTypeAdmin;
    m_drinksPerVisit = 0;
    return readLayout(swicthAction(static_cast<int>(engine::Random::next() % 10)), "zlx");
}

// Makes a guest that is shown but does not walk, such as the seated copy. friendName goes into the
// label only: m_friendName stays empty, because otherwise destroying the copy would free the
// registered name while the walking guest still carries it.
bool NewRoleNode::initWithAnimition(const std::string& layout, const std::string& animation, RoleType type,
                                    const std::string& friendName, int vipLevel) {
    if (!engine::Node::init()) return false;
    m_type = type;
    m_friendName.clear();
    if (!readLayout(layout, animation)) return false;
    addNameLabel(friendName);
    m_vipLevel = vipLevel;
    if (vipLevel > 0) {
        auto* label = getChildByTag(kNameTag);
        char frame[48];
        std::snprintf(frame, sizeof frame, "img_VIP_Normal_%d.png", vipLevel);
        if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(frame)) {
            badge->setScale(0.75f);
            badge->setAnchorPoint(engine::Point(1.0f, 0.5f));
            const engine::Point anchor = nameAnchor();
            const float half = label ? label->getContentSize().width / 2 : 0;
            // With its anchor at the right edge, the badge ends where the centred name begins: a
            // label 60 wide puts that edge 30 left of the name anchor.
            badge->setPosition(engine::Point(anchor.x - half, anchor.y));
            addChild(badge);
        }
        if (label) label->setColor(engine::Color3B(255, 0, 0));
    }
    groupParticles(true);
    return true;
}

// ---- placement and walking ----

void NewRoleNode::play(const std::string& name) {
    // Remembered so that popStepAndAnimate can tell whether the walking animation it needs is
    // already running.
    m_animationName = name;
    if (m_manager) m_manager->runAnimationsForSequenceNamed(name);
}

void NewRoleNode::setRoleNodePoint(const engine::Point& tile) { setPosition(GameMap::positionOfTile(tile)); }

engine::Point NewRoleNode::getRoleNodePoint() const { return GameMap::tileAtPosition(getPosition()); }

// Mirrors the layout root rather than the guest, so the name, badge, star and bubble, which are
// the guest's own children, are not flipped. Other direction values leave the facing as it is.
void NewRoleNode::setRoleDirection(int direction) {
    engine::Node* root = getChildByTag(kRootTag);
    if (!root) return;
    if (direction == RoleDirectionRight) root->setScaleX(1.0f);
    else if (direction == RoleDirectionLeft) root->setScaleX(-1.0f);
}

bool NewRoleNode::isCanMove(const engine::Point& tile) const {
    return m_finder && m_finder->isCanMove(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// On false a stroll is already scheduled, so a caller must only give back its claim and not start
// another step. A route holding nothing but the start gives no steps, and the walk ends within
// this call.
bool NewRoleNode::moveToPoint(const engine::Point& tile) {
    engine::Array* path = m_finder ? m_finder->getPath(getRoleNodePoint(), tile) : nullptr;
    if (!path || path->empty()) {
        nextAction(ActionStroll);
        return false;
    }
    // The route runs from the target back to the start: drop the start, walk the rest first to last.
    engine::Array* steps = engine::Array::createWithCapacity(path->count());
    // A route of 4 entries is copied as indices 2, 1, 0. The check for an empty path above also
    // keeps count() - 1 from wrapping around.
    for (unsigned int i = path->count() - 1; i-- > 0;) steps->addObject(path->objectAtIndex(i));
    // Without this, the callback of the old step would go on taking tiles from the new list
    // alongside the new walk.
    stopActionByTag(kStepActionTag);
    m_steps = steps;
    popStepAndAnimate();
    return true;
}

void NewRoleNode::popStepAndAnimate() {
    // Held here: the end of a walk may take the guest off the map.
    engine::RefPtr<NewRoleNode> self(this);
    // Takes one tile per call; the callback at the end of the move calls this method again until
    // the list is empty.
    if (m_steps && !m_steps->empty()) {
        engine::RefPtr<TilePoint> step(static_cast<TilePoint*>(m_steps->objectAtIndex(0)));
        const engine::Point to = GameMap::positionOfTile(step->tilePosition);
        const engine::Point here = getRoleNodePoint();
        const float dx = step->tilePosition.x - here.x, dy = step->tilePosition.y - here.y;
        std::string name;
        // The longer axis decides, and a tie goes to dy. From (3, 4) to (4, 4), dx is 1, giving
        // "zdx" facing left; from (3, 4) to (3, 5), dy is 1, giving "zdx" facing right.
        if (std::abs(dy) < std::abs(dx)) {
            name = dx > 0 ? "zdx" : "zds";
            setRoleDirection(dx > 0 ? RoleDirectionLeft : RoleDirectionRight);
        } else {
            name = dy > 0 ? "zdx" : "zds";
            setRoleDirection(dy > 0 ? RoleDirectionRight : RoleDirectionLeft);
        }
        // Starting the same sequence again on each tile would make the walk jerk back to its first
        // frame.
        if (name != m_animationName) play(name);
        m_steps->removeObjectAtIndex(0);
        engine::Action* walk =
            engine::Sequence::create(engine::MoveTo::create(kStepSeconds, to),
                                     engine::CallFunc::create(this, callfunc_selector(NewRoleNode::popStepAndAnimate)));
        walk->setTag(kStepActionTag);
        runAction(walk);
        return;
    }
    m_steps = engine::Array::create();
    play("zlx");
    if (m_type != RoleTypeAdmin) moveEnd();
}

// ---- seated copy ----

void NewRoleNode::addSitDownRole(ItemObject* chair, ActConfig* slot) {
    // Called when the chair is claimed, before the guest has walked there: the copy is built
    // hidden and toSitDown shows it later. The slot holds the offset from the chair's picture and
    // the facing.
    if (!chair || !slot) return;
    engine::Point offset(RetinaTools::RetinaScale(static_cast<float>(slot->x)),
                         RetinaTools::RetinaScale(static_cast<float>(slot->y)));
    int facing = slot->d;
    NewRoleNode* copy = createWithAnimition(m_layout, "zxx", m_type, m_friendName, m_vipLevel);
    if (!copy) return;
    // These values go into the notification a tapped star sends, so a star opened on the chair
    // reports the same guest as one opened on the walker.
    copy->m_serial = m_serial;
    copy->m_bigStar = m_bigStar;
    copy->m_npcCode = m_npcCode;
    copy->m_level = m_level;
    // A turned chair mirrors the seat: a slot with x 10 and d 1 becomes -10 and -1, so the guest
    // faces right instead of left.
    if (chair->dire > 0) {
        offset.x = -offset.x;
        facing = -facing;
    }
    copy->setPosition(offset);
    // A count above 0 here means a star is still waiting. The copy gets its own, since the
    // walker's star is hidden together with the walker.
    if (m_served > 0) {
        copy->m_served = m_served;
        copy->addStar(engine::Point(0, RetinaTools::RetinaScaleForScale(80, 0.5f)));
    }
    copy->setVisible(false);
    copy->setRoleDirection(facing < 1 ? RoleDirectionRight : RoleDirectionLeft);
    engine::Node* display = chair->skin() ? chair->skin() : static_cast<engine::Node*>(chair);
    // A copy left from an earlier claim goes first: one guest shows on one chair at a time.
    deleteSitDownRole();
    display->addChild(copy);
    // Raises the child tagged 3 above the copy, which was added at the default order, so that this
    // part of the chair covers the seated guest.
    if (engine::Node* front = display->getChildByTag(3)) display->reorderChild(front, 3);
    m_seated = copy;
}

// Only takes the copy off the chair. m_seated keeps its value, so callers that give up the seat
// set it to null themselves; other steps test it to see whether the guest has a copy.
void NewRoleNode::deleteSitDownRole() {
    if (m_seated) m_seated->removeFromParentAndCleanup(true);
}

// Pending steps of the visit are actions of this node, so stopping them ends the script as well as
// the walk.
void NewRoleNode::deleteSitdonw() {
    deleteSitDownRole();
    m_seated = nullptr;
    stopAllActions();
}

engine::Point NewRoleNode::getRoleSitDownPoint() const {
    return m_seated ? getPosition() + m_seated->getPosition() : getPosition();
}

// ---- the star ----

void NewRoleNode::addStar(const engine::Point& point) {
    if (!Global::instance()->isHome()) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    // The star guest's picture wins over the big star's.
    const char* frame = m_type == RoleTypeSpecial ? "i_0033.png" : m_bigStar ? "i_0046.png" : "i_0028.png";
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    StarButton* button = StarButton::create(engine::Scale9Sprite::createWithSpriteFrameName("sbuttonb.png"));
    if (!icon || !button) {
        engine::log(engine::LogLevel::Error, "guest: star pictures missing");
        return;
    }
    // One star at a time: a new one replaces one still shown.
    deleteStar();
    const engine::Size size = icon->getContentSize();
    // The tap area is twice the picture in both directions: a 40 by 40 icon gets an 80 by 80
    // button.
    button->setPreferredSize(engine::Size(size.width * 2, size.height * 2));
    button->setTag(kStarButtonTag);
    button->setPosition(point);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(NewRoleNode::onStarButton),
                                                engine::kControlEventTouchUpInside);
    addChild(button);
    icon->setTag(kStarIconTag);
    icon->setPosition(point);
    addChild(icon);
}

// Button and picture are separate children, so both tags have to go.
void NewRoleNode::deleteStar() {
    removeChildByTag(kStarButtonTag, true);
    removeChildByTag(kStarIconTag, true);
}

void NewRoleNode::onStarButton(engine::Ref* sender, unsigned int) { openStar(sender); }

void NewRoleNode::openStar(engine::Ref* sender) {
    // An opened star takes no second tap, and a dead tap asks for no stamina.
    if (m_starOpened) return;
    ItemLogic* items = ItemLogic::create();
    if (!items->checkHp(1, false)) return;
    if (m_bigStar && !items->checkHp(10, false)) return;
    // Set only once the stamina checks have passed, so a refused tap leaves the star in place for
    // a later try.
    m_starOpened = true;
    // With the count at 0, a later addSitDownRole puts no new star on the copy. On the copy
    // itself, the 0 tells toStandUp that the star was taken there.
    m_served = 0;
    // Observers of the notification run inside the post below; this reference keeps the guest
    // alive should one of them remove it.
    engine::RefPtr<NewRoleNode> self(this);
    if (m_seated) {
        m_seated->deleteStar();
        m_seated->m_served = 0;
    }
    if (auto* button = dynamic_cast<engine::Node*>(sender); button && button->getParent())
        button->removeFromParentAndCleanup(true);
    removeChildByTag(kStarButtonTag, true);
    removeChildByTag(kStarIconTag, true);
    engine::Dictionary* star = engine::Dictionary::create();
    star->setObject(engine::String::create(m_npcCode), "code");
    star->setObject(engine::String::createWithFormat("%d", m_level), "level");
    star->setObject(engine::String::createWithFormat("%d", m_serial), "id");
    star->setObject(engine::String::create(m_bigStar ? "1" : "0"), "big");
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kMapCommandPlayerStar, star);
}

// ---- the visit ----

void NewRoleNode::after(float seconds, void (NewRoleNode::*step)()) {
    // Even a delay of 0 runs as an action, so the step starts on a later update and not inside
    // this call. Nothing here cancels a step scheduled earlier.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(step))));
}

void NewRoleNode::actionPhase() {
    switch (m_phase) {
        case 0: nextAction(ActionThinkDrink); break;
        // 41 draws in 100 lead to a chair, the other 59 to the dance floor.
        case 1: nextAction(engine::Random::next() % 100 < 41 ? ActionThinkSitDown : ActionThinkDance); break;
        case 2:
            // A star guest does not leave while its star is unopened: it goes back to sitting or
            // dancing until the button is gone.
            if (m_type == RoleTypeSpecial && getChildByTag(kStarButtonTag)) {
                m_phase = 1;
                actionPhase();
            } else {
                nextAction(ActionThinkGoHome);
            }
            break;
        default: break;
    }
}

void NewRoleNode::nextAction(int action) {
    struct Step {
        const char* animation;
        float delay;
        void (NewRoleNode::*call)();
    };
    // Indexed by the action's number, so the order of the entries must match the values of the
    // action constants. The last entry serves numbers outside 0 to 7, which means a stroll.
    static const Step kSteps[] = {
        {"zlx", 1.0f, &NewRoleNode::toThinkDrink},   {"zls", 0.5f, &NewRoleNode::toDrink},
        {"zls", 0.0f, &NewRoleNode::toThinkSitDown}, {"zlx", 0.0f, &NewRoleNode::toSitDown},
        {"zls", 0.0f, &NewRoleNode::toThinkDance},   {"zlx", 1.0f, &NewRoleNode::toDance},
        {"zlx", 1.0f, &NewRoleNode::toThinkGoHome},  {"zls", 0.0f, &NewRoleNode::toGoHome},
        {"zlx", 0.5f, &NewRoleNode::toThinkStroll},
    };
    const Step& step = action >= 0 && action < 8 ? kSteps[action] : kSteps[8];
    m_action = action;
    play(step.animation);
    after(step.delay, step.call);
}

void NewRoleNode::moveEnd() {
    // After one stroll, a guest that is not a star guest goes home whatever it was doing. The test
    // on m_action lets the arrival at the door pass on to ActionGoHome; without it the guest would
    // be sent to the door again and again.
    if (m_type != RoleTypeSpecial && m_strolls >= 1 && m_action != ActionThinkGoHome) {
        nextAction(ActionThinkGoHome);
        return;
    }
    switch (m_action) {
        case ActionThinkDrink:
            setRoleDirection(m_barFacing);
            nextAction(ActionDrink);
            break;
        case ActionDrink: after(1.0f, &NewRoleNode::drinkEnd); break;
        case ActionThinkSitDown: nextAction(ActionSitDown); break;
        // Nothing to do, as the timer started in toSitDown brings the guest to its feet.
        case ActionSitDown: break;
        case ActionThinkDance: nextAction(ActionDance); break;
        case ActionThinkGoHome: nextAction(ActionGoHome); break;
        default: toStroll(); break;
    }
}

void NewRoleNode::toThinkDrink() {
    engine::Array* bars = RoleValue::myValue()->getBarAray();
    if (!bars || bars->empty()) {
        // A club without a bar place keeps no guest waiting at its entrance: a plain guest strolls once
        // and walks out, a star guest, which would stroll and look again for ever, walks out at once.
        nextAction(m_type == RoleTypeSpecial ? ActionThinkGoHome : ActionStroll);
        return;
    }
    const unsigned int n = bars->count();
    // Draws with repetition, so n tries may hit the same bar twice and miss a reachable one; the
    // guest then strolls.
    for (unsigned int tries = 0; tries < n; ++tries) {
        engine::Dictionary* place = recordAt(bars, pick(n));
        if (!place) continue;
        const engine::Point at = tileOf(place);
        engine::Point target;
        // The guest stands beside the bar: for one at (5, 3), "d" other than 0 gives tile (5, 4),
        // and 0 gives (6, 3). m_barFacing is applied in moveEnd, since the walk there changes the
        // direction.
        if (intOf(place, "d") != 0) {
            target = engine::Point(at.x, at.y + 1);
            m_barFacing = 1;
        } else {
            target = engine::Point(at.x + 1, at.y);
            m_barFacing = 0;
        }
        if (isCanMove(target)) {
            moveToPoint(target);
            return;
        }
    }
    nextAction(ActionStroll);
}

// Orders the visit's drinks up front and leaves showing them to popStepDrinkAnimate. The bubble is
// reused for the whole list and stays hidden until the first drink.
void NewRoleNode::toDrink() {
    engine::Array* open = DrinkLogic::create()->getAllOpenDrinks();
    if (m_drinksPerVisit > 0) {
        removeChildByTag(kBubbleTag, true);
        DrinkSprite* bubble = DrinkSprite::createDrinkSprite("i-wine-1.png", false);
        if (bubble) {
            bubble->setScale(0.8f);
            bubble->setTag(kBubbleTag);
            bubble->setVisible(false);
            bubble->setPosition(engine::Point(0, RetinaTools::RetinaScaleForScale(160, 0.55f)));
            addChild(bubble);
        }
        engine::Array* bought = engine::Array::create();
        // With no drink open there is nothing to pick: the guest shows no drink and goes on.
        const unsigned int choices = open ? open->count() : 0;
        for (int i = 0; choices > 0 && i < m_drinksPerVisit; ++i) {
            auto* drink = dynamic_cast<Drink*>(open->objectAtIndex(pick(choices)));
            if (!drink) continue;
            engine::Dictionary* record = engine::Dictionary::create();
            record->setObject(engine::String::createWithFormat("%s.png", drink->drinkCf.icon.c_str()), "s");
            // The stock is copied at this moment; a change made while the earlier drinks are being
            // shown is not noticed.
            record->setObject(engine::String::createWithFormat("%d", drink->num), "b");
            bought->addObject(record);
        }
        m_drinks = bought;
    }
    popStepDrinkAnimate();
}

void NewRoleNode::popStepDrinkAnimate() {
    auto* bubble = dynamic_cast<DrinkSprite*>(getChildByTag(kBubbleTag));
    if (!m_drinks || m_drinks->empty() || !Global::instance()->isHome() || !bubble) {
        m_drinks = nullptr;
        moveEnd();
        return;
    }
    // Holds the record past its removal from the list, as it is still read below.
    engine::RefPtr<engine::Dictionary> record(recordAt(m_drinks.get(), 0));
    m_drinks->removeObjectAtIndex(0);
    bool soldOut = true;
    std::string frameName;
    if (record) {
        soldOut = intOf(record.get(), "b") < 1;
        frameName = record->valueForKey("s")->getString();
    }
    // Only drinks in stock count; drinkEnd gives income and a star for nothing less than one.
    if (!soldOut) ++m_served;
    bubble->setVisible(true);
    bubble->setScale(0);
    bubble->setDiplayFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName), soldOut);
    bubble->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 0.8f), engine::DelayTime::create(1.0f), engine::ScaleTo::create(0.2f, 0.0f),
        engine::CallFunc::create(this, callfunc_selector(NewRoleNode::popStepDrinkAnimate))));
}

void NewRoleNode::drinkEnd() {
    engine::Node* bubble = getChildByTag(kBubbleTag);
    if (!bubble) return;
    // Copied before the bubble is removed, because the star takes its place.
    const engine::Point at = bubble->getPosition();
    removeChild(bubble, true);
    Global* hub = Global::instance();
    const int band = hub->ownPlayer.res.hot / 25;
    int r = static_cast<int>(engine::Random::next() % 100);
    // For a star guest c is 0, so 100 always wins a star.
    if (m_type == RoleTypeSpecial) r = 100;
    ClubFloor* items = hub->clubFloor;
    if (m_served > 0 && items) {
        if (PickUpItem* income = PickUpItem::createWithItem("i_0030.png")) {
            income->setKind(PickUpItem::kDrinkIncome);
            items->addChild(income, kIncomeZ);
            income->setPosition(engine::Point(getPositionX(), getPositionY() + 160));
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            engine::Point target(win.width - 230, win.height - 50);
            // The target is measured from the top right of the window, while the pickup lives on
            // the club floor, so the point is converted through the map root.
            if (hub->mapRoot) target = hub->mapRoot->convertToNodeSpace(target);
            income->actionOutToScene(target);
        }
    }
    if (m_served < 1) {
        m_served = 0;
    } else {
        // With a chance of 50 and hot at 100, c is 50, band 4 and d 46: r from 51 to 99 gives a
        // star and r from 46 to 49 a big one. A higher hot widens the band for big stars.
        const int c = 100 - m_starChance, d = c - band;
        bool star = false;
        if (r > c) {
            star = true;
        } else if (r >= d && r < c && c != d) {
            star = true;
            m_bigStar = true;
        }
        if (star) addStar(at);
        else m_served = 0;
    }
    m_phase = 1;
    actionPhase();
}

// The index dates from the moment of the claim, so it is checked against the present list before
// use.
void NewRoleNode::releaseSeat(int index) {
    engine::Array* seats = RoleValue::myValue()->getChairAray();
    if (index < 0 || static_cast<unsigned int>(index) >= seats->count()) return;
    if (engine::Dictionary* seat = recordAt(seats, static_cast<unsigned int>(index))) setText(seat, "k", "0");
}

void NewRoleNode::releaseDancePoint(int index) {
    engine::Array* points = RoleValue::myValue()->getDanceAray();
    if (index < 0 || static_cast<unsigned int>(index) >= points->count()) return;
    if (engine::Dictionary* point = recordAt(points, static_cast<unsigned int>(index))) setText(point, "k", "0");
}

void NewRoleNode::toThinkSitDown() {
    engine::Array* seats = RoleValue::myValue()->getChairAray();
    m_placeIndex.clear();
    const unsigned int n = seats ? seats->count() : 0;
    for (unsigned int tries = 0; tries < n; ++tries) {
        const unsigned int i = pick(n);
        engine::Dictionary* seat = recordAt(seats, i);
        if (!seat || intOf(seat, "k") != 0) continue;
        // Claimed before the walk begins, so that no other guest picks this chair while this one
        // is on its way.
        setText(seat, "k", "1");
        addSitDownRole(dynamic_cast<ItemObject*>(seat->objectForKey("o")),
                       dynamic_cast<ActConfig*>(seat->objectForKey("a")));
        const engine::Point at = tileOf(seat);
        engine::Point approach;
        // The guest stops next to the chair, trying x + 1 first and y + 1 second.
        if (isCanMove(engine::Point(at.x + 1, at.y))) approach = engine::Point(at.x + 1, at.y);
        else if (isCanMove(engine::Point(at.x, at.y + 1))) approach = engine::Point(at.x, at.y + 1);
        else {
            // Nobody can reach it: the claim and its hidden copy go, so the seat stays free for others.
            setText(seat, "k", "0");
            deleteSitDownRole();
            m_seated = nullptr;
            continue;
        }
        // Kept as text, where empty means no claim; toStandUp turns it back into an index to free
        // the seat.
        m_placeIndex = std::to_string(i);
        if (!moveToPoint(approach)) {
            // No route (the guest strolls): the claim is given back as well.
            releaseSeat(static_cast<int>(i));
            deleteSitDownRole();
            m_seated = nullptr;
            m_placeIndex.clear();
        }
        return;
    }
    nextAction(ActionStroll);
}

void NewRoleNode::toSitDown() {
    if (m_seated) m_seated->setVisible(true);
    // A hidden node still runs its actions, so the timer below goes on counting.
    setVisible(false);
    after(kSitSeconds, &NewRoleNode::toStandUp);
}

void NewRoleNode::toStandUp() {
    engine::RefPtr<NewRoleNode> self(this);
    if (!m_placeIndex.empty()) releaseSeat(std::stoi(m_placeIndex));
    // The star was taken from the copy or there was none, so the walker must not stand up with one
    // still showing.
    if (!m_seated || m_seated->m_served == 0) {
        m_served = 0;
        deleteStar();
    }
    deleteSitDownRole();
    m_seated = nullptr;
    setVisible(true);
    m_phase = 2;
    actionPhase();
}

// Works like toThinkSitDown, except that the guest walks onto the point's own tile and needs no
// copy. The claim is freed by danceEnd.
void NewRoleNode::toThinkDance() {
    engine::Array* points = RoleValue::myValue()->getDanceAray();
    m_placeIndex.clear();
    const unsigned int n = points ? points->count() : 0;
    for (unsigned int tries = 0; tries < n; ++tries) {
        const unsigned int i = pick(n);
        engine::Dictionary* point = recordAt(points, i);
        if (!point || intOf(point, "k") != 0) continue;
        m_placeIndex = std::to_string(i);
        setText(point, "k", "1");
        if (!moveToPoint(tileOf(point))) {
            // No route (the guest strolls): the point is free again.
            releaseDancePoint(static_cast<int>(i));
            m_placeIndex.clear();
        }
        return;
    }
    nextAction(ActionStroll);
}

void NewRoleNode::toDance() {
    play(m_friendName.empty() ? "twx" : "tw2x");
    after(kDanceSeconds, &NewRoleNode::danceEnd);
}

void NewRoleNode::danceEnd() {
    if (!m_placeIndex.empty()) releaseDancePoint(std::stoi(m_placeIndex));
    m_phase = 2;
    actionPhase();
}

// Without a route to the door this turns into a stroll, after which a plain guest is sent to the
// door again.
void NewRoleNode::toThinkGoHome() { moveToPoint(kDoorTile); }

void NewRoleNode::toGoHome() {
    Global* hub = Global::instance();
    if (m_type == RoleTypeSpecial) {
        // One star guest leaves: the others still present stay counted.
        if (hub->starGuestCount >= 1) --hub->starGuestCount;
        // Guests arrive at the longer interval of 6 while a hooligan is counted, otherwise at 3.
        hub->guestInterval = hub->hooliganCount >= 1 ? 6.0f : 3.0f;
    }
    // The registry and the parent both let go of the guest below; this reference keeps it valid
    // until the method returns.
    engine::RefPtr<NewRoleNode> self(this);
    RoleValue::myValue()->deleteRole(this);
    removeFromParentAndCleanup(true);
}

void NewRoleNode::toThinkStroll() {
    if (m_type != RoleTypeSpecial) {
        m_served = 0;
        // The count makes moveEnd send the guest home after this walk. Star guests are not counted
        // and may stroll repeatedly.
        ++m_strolls;
    }
    const int columns = mapColumns(), rows = mapRows();
    for (int tries = 0; columns > 0 && rows > 0 && tries < 3; ++tries) {
        const engine::Point tile(static_cast<float>(engine::Random::next() % static_cast<unsigned>(columns)),
                                 static_cast<float>(engine::Random::next() % static_cast<unsigned>(rows)));
        if (isCanMove(tile)) {
            moveToPoint(tile);
            return;
        }
    }
    // Three draws without a walkable tile, or no map at all, end the stroll where the guest stands
    // and move the visit on to leaving.
    m_phase = 2;
    actionPhase();
}
