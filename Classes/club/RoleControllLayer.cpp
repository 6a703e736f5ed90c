// The crowd controller of the club on screen: guests, star guests, hooligans and the secretary.
#include "club/RoleControllLayer.h"

#include <algorithm>
#include <cstdio>

#include "club/ClubFloor.h"
#include "club/ClubStage.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObject.h"
#include "club/MapRoot.h"
#include "club/NewRoleNode.h"
#include "club/PickUpItem.h"
#include "club/RoleAnimations.h"
#include "club/RoleValue.h"
#include "club/TmpNode.h"
#include "club/WaiterNPC.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "engine/actions/Actions.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Selectors.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "mail/SecretaryLogic.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/widgets/EffectCCBLayer.h"
#include "social/SocialNotifications.h"
#include "staff/GuyongOneBtn.h"

// Runs the crowd of the club on screen: a loop of delayed actions lets plain guests in, while
// outside calls add star guests, hooligans, the secretary, a popup, a bubble and reward pick-ups.
// addAIRole starts the loop, actionAddRole keeps it going, and stopAIRole or cleanup ends it.
// Figures stand on the hub's clubFloor, and guests are also listed in the RoleValue registry;
// popup, bubble and pick-ups are children of this layer. Plain and star guests share m_spawnCount
// as the source of their serial numbers, by which openStar finds a guest again.
RoleControllLayer::~RoleControllLayer() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The player logic does not own its listener: a controller that goes takes itself out.
    PlayerLogic* logic = PlayerLogic::create();
    if (logic->getCreateSuperCustomer() == this) logic->setCreateSuperCustomer(nullptr);
}

RoleControllLayer* RoleControllLayer::create() { return engine::createAutoreleased<RoleControllLayer>(); }

bool RoleControllLayer::init() {
    if (!engine::Layer::init()) return false;
    m_running = false;
    m_popupShown = false;
    m_hoodlumCount = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(RoleControllLayer::openStar),
                                                           SocialNotifications::kMapCommandPlayerStarOver, nullptr);
    // The player logic holds one listener, so this replaces the one before. That is why cleanup
    // and the destructor clear the slot only while it still points here: a late goodbye must not
    // remove a newer controller.
    PlayerLogic::create()->setCreateSuperCustomer(this);
    setTouchEnabled(true);
    return true;
}

void RoleControllLayer::createSuper(engine::String* code, int level) { addSupderRole(code, level); }

const char* RoleControllLayer::entranceEffectOf(const std::string& code) {
    if (code == "Ex_NPC_2") return "star_2.ccbi";
    if (code == "Ex_NPC_3") return "star_3.ccbi";
    if (code == "Ex_NPC_4") return "star_4.ccbi";
    if (code == "Ex_NPC_5") return "star_5.ccbi";
    return "star_1.ccbi";
}

void RoleControllLayer::addSupderRole(engine::String* code, int level) {
    sendPlatformMessage("vibrate", "100");
    Global* hub = Global::instance();
    ++hub->starGuestCount;
    // Raised before enter, which reads it as the new guest's serial number.
    ++m_spawnCount;
    // The effect removes itself after its lifetime.
    engine::Node* parent = hub->mapRoot ? static_cast<engine::Node*>(hub->mapRoot) : hub->clubStage;
    // Without a parent only the effect is skipped; the guest is still made when there is a
    // clubFloor.
    if (parent)
        Global::openSubUI(entranceEffectOf(code ? code->getString() : std::string()), EffectCCBLayer::kClassName,
                          EffectCCBLayerLoader::loader(), parent);
    const std::string name = code ? code->getString() : std::string();
    if (hub->clubFloor)
        if (NewRoleNode* guest = NewRoleNode::createWithForSuperRole(name)) {
            guest->setNPCAndLevel(name, level);
            enter(guest);
        }
    // The wrap comes after the guest has its number, so 201 can still be given out; the counter
    // then drops to 0 and the next arrival gets 1.
    if (m_spawnCount > kSpawnCountWrap) m_spawnCount = 0;
}

// Places a guest and starts its visit. The item layer shows it, while the registry entry lets
// openStar find it by number and lets cleanup and stopAIRole take it away, so a guest needs both.
void RoleControllLayer::enter(NewRoleNode* guest) {
    ClubFloor* items = Global::instance()->clubFloor;
    if (!items) return;
    guest->setRoleNodePoint(NewRoleNode::kEntranceTile);
    guest->setSerialNumber(m_spawnCount);
    guest->setRoleDirection(RoleDirectionLeft);
    items->addChild(guest);
    guest->actionPhase();
    RoleValue::myValue()->addRole(guest);
}

int RoleControllLayer::starChanceFor(int customerState, int ownChance) {
    switch (customerState) {
        case 2: return 100;
        case 3: return 0;
        case 4: return 50;
        default: return ownChance;
    }
}

void RoleControllLayer::addAIRole() {
    // A second start would put the counter back to 0 and hand out the numbers of guests still in
    // the club.
    if (m_running) return;
    RoleValue* registry = RoleValue::myValue();
    registry->loadBar();
    registry->loadChair();
    registry->loadDance();
    m_spawnCount = 0;
    // Set before the first cycle, because actionAddRole returns at once while the flag is down.
    m_running = true;
    actionAddRole();
}

void RoleControllLayer::actionAddRole() {
    if (!m_running) return;
    ++m_spawnCount;
    Global* hub = Global::instance();
    const int state = hub->getCustomerState();
    // In state 1 the counter has risen but no guest is made and no wrap is checked; the loop still
    // goes on below, so guests return by themselves once the state changes.
    if (state != 1) {
        if (hub->clubFloor)
            if (NewRoleNode* guest = NewRoleNode::createWithForType(RoleTypePlain)) {
                // The guest's own chance is passed in so that states without a fixed value leave
                // it unchanged.
                guest->setStarChance(starChanceFor(state, guest->getStarChance()));
                enter(guest);
            }
        if (m_spawnCount > kSpawnCountWrap) m_spawnCount = 0;
    }
    scheduleNextCycle();
}

void RoleControllLayer::scheduleNextCycle() {
    // Tagged also while no guest is made (customer state 1): a pending cycle that stop could not cancel
    // would run beside the next start's loop and double the arrivals.
    stopActionByTag(kSpawnActionTag);
    // The interval is read on each pass, so a changed value takes effect from the next cycle on. A
    // negative one counts as 0: -2 gives no delay.
    engine::Action* next =
        engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, Global::instance()->guestInterval)),
                                 engine::CallFunc::create(this, callfunc_selector(RoleControllLayer::actionAddRole)));
    next->setTag(kSpawnActionTag);
    runAction(next);
}

// Ends the loop and clears its figures. The flag goes down first, so a cycle that still fires
// makes no guest and schedules no successor.
void RoleControllLayer::stopAIRole() {
    m_running = false;
    stopActionByTag(kSpawnActionTag);
    // The secretary stands on the item layer, so removing this layer's children would not reach
    // it. Emptying the pointer lets addSecretary make a new one later.
    if (m_secretary) {
        m_secretary->removeFromParentAndCleanup(true);
        m_secretary = nullptr;
    }
    RoleValue::myValue()->deleteAllRole();
    removeAllChildrenWithCleanup(true);
}

void RoleControllLayer::cleanup() {
    m_running = false;
    // The guests of this club (or of none any more); a club shown meanwhile keeps its own.
    engine::Node* club = getParent();
    RoleValue* registry = RoleValue::myValue();
    // Collected first and removed afterwards, because deleting from the registry while looping
    // over its list would disturb the loop. The references keep each guest alive between leaving
    // its parent and leaving the registry.
    std::vector<engine::RefPtr<NewRoleNode>> leaving;
    for (engine::Ref* role : *registry->getRoleAray())
        if (auto* guest = dynamic_cast<NewRoleNode*>(role);
            guest && (!guest->getParent() || guest->getParent() == club))
            leaving.emplace_back(guest);
    for (const engine::RefPtr<NewRoleNode>& guest : leaving) {
        guest->removeFromParentAndCleanup(true);
        registry->deleteRole(guest.get());
    }
    // The slot is given up here already, as something may still hold the controller after it has
    // left the scene, and the destructor would then run late.
    PlayerLogic* logic = PlayerLogic::create();
    if (logic->getCreateSuperCustomer() == this) logic->setCreateSuperCustomer(nullptr);
    engine::Layer::cleanup();
}

void RoleControllLayer::addHoodlum() {
    ClubFloor* items = Global::instance()->clubFloor;
    if (!items) return;
    HoodlumNPC* hoodlum = HoodlumNPC::create("lm.ccbi", false);
    if (!hoodlum) return;
    // The count rises only after a hooligan was really added, so the tags run without gaps: 53200,
    // 53201 and so on.
    hoodlum->setTag(kHoodlumTagBase + m_hoodlumCount);
    items->addChild(hoodlum);
    ++m_hoodlumCount;
}

void RoleControllLayer::addSecretary() {
    if (m_secretary) return;
    ClubFloor* items = Global::instance()->clubFloor;
    if (!items) return;
    char layout[32];
    // Key 3 gives "Sectrtary_3". The longest 32-bit number needs 10 + 11 characters and the end
    // mark, 22 bytes, so the buffer holds any key.
    std::snprintf(layout, sizeof layout, "Sectrtary_%d", SecretaryLogic::create()->getSecretaryKey());
    WaiterNPC* secretary = WaiterNPC::create(layout, WaiterNPC::kSecretary);
    // The pointer stays null on a failure, so a later call tries again.
    if (!secretary) return;
    m_secretary = secretary;
    items->addChild(secretary);
    secretary->addBtn();
}

void RoleControllLayer::addHdBtn(Neighbor* employee, const engine::Point& point, int post) {
    if (m_popupShown) return;
    m_popupShown = true;
    auto* popup = dynamic_cast<GuyongOneBtn*>(
        Global::openSubUI(GuyongOneBtn::kLayoutFile, GuyongOneBtn::kClassName, GuyongOneBtnLoader::loader(), this));
    if (!popup) return;
    popup->setNeighbor(employee, post);
    popup->setTag(kPopupTag);
    popup->setPosition(point);
    // Kept apart from the popup, because playerHdAction places its bubble here even after
    // closeHdBtn has removed the popup.
    m_popupPoint = point;
}

void RoleControllLayer::closeHdBtn() {
    if (!m_popupShown) return;
    m_popupShown = false;
    removeChildByTag(kPopupTag, true);
}

// Swaps in a new expression bubble. The old one goes first, so at most one child carries the tag;
// if the layout cannot be read, no bubble is left on show.
void RoleControllLayer::playerHdAction(int index) {
    removeChildByTag(kBubbleTag, true);
    engine::AnimationManager* manager = nullptr;
    engine::Node* bubble = Global::openNode(kBubbleFile, this, RoleLoader::loader(), &manager);
    if (!bubble) {
        engine::log(engine::LogLevel::Error, "crowd: layout \"%s\" not read", kBubbleFile);
        return;
    }
    bubble->setTag(kBubbleTag);
    // The index picks the timeline by its id, blended in over 0.1 s; it is passed on unchecked, so
    // the caller keeps it within the layout's timelines.
    if (manager) manager->runAnimationsForSequenceIdTweenDuration(index, 0.1f);
    bubble->setPosition(m_popupPoint);
    addChild(bubble);
    // A second bubble starts its own five seconds.
    unschedule(schedule_selector(RoleControllLayer::hdStopTick));
    // The timer removes whatever bubble has the tag. With bubbles at 0 s and 3 s, a first timer
    // left running would take the second away at 5 s instead of 8 s.
    scheduleOnce(schedule_selector(RoleControllLayer::hdStopTick), kBubbleSeconds);
}

void RoleControllLayer::hdStop() { removeChildByTag(kBubbleTag, true); }

void RoleControllLayer::hdStopTick(float) { hdStop(); }

void RoleControllLayer::openStar(engine::Ref* object) {
    auto* reward = dynamic_cast<engine::Dictionary*>(object);
    if (!reward || !Global::instance()->isHome()) return;
    // From the tapped guest's sit-down point; a guest that has left meanwhile leaves the window's centre.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The default start, kept when the reward has no "id" or no registered guest has that number.
    engine::Point start = convertToNodeSpace(engine::Point(win.width / 2, win.height / 2));
    if (reward->objectForKey("id")) {
        const int id = reward->valueForKey("id")->intValue();
        for (engine::Ref* role : *RoleValue::myValue()->getRoleAray())
            if (auto* guest = dynamic_cast<NewRoleNode*>(role); guest && guest->getSerialNumber() == id) {
                start = guest->getRoleSitDownPoint();
                break;
            }
    }
    start.y -= 20;
    // Makes one pick-up near the start point. A frame that cannot be found skips that pick-up
    // only. The random offsets run from -89 to 10 across and from -4 to 5 up, drawn anew each time
    // so that several pick-ups do not lie on one spot.
    auto launch = [this, &start](const std::string& frame, int kind, int z, int amount = 0) {
        PickUpItem* item = PickUpItem::createWithItem(frame);
        if (!item) return;
        item->setKind(kind);
        item->setAmount(amount);
        const float dx = 10.0f - static_cast<float>(engine::Random::next() % 100);
        const float dy = 5.0f - static_cast<float>(engine::Random::next() % 10);
        addChild(item, z);
        item->actionMoveTo(engine::Point(start.x + dx, start.y + dy));
    };
    if (const auto* res = dynamic_cast<const PlayerRes*>(reward->objectForKey("res"))) {
        // One coin per started thousand; each carries up to a thousand of the reward, so their texts
        // add up to the coins booked.
        if (res->coins > 0) {
            int left = res->coins;
            // 2500 coins give 2 + 1 = 3 pick-ups of 1000, 1000 and 500. An exact 2000 also gives
            // three, the last with a share of 0, which flies without a text.
            for (int i = 0; i < res->coins / 1000 + 1; ++i) {
                const int share = std::min(left, 1000);
                launch("i_0030.png", PickUpItem::kStarCoins, kRewardZ, share);
                left -= share;
            }
        }
        if (res->xp > 0) launch("i_0026.png", PickUpItem::kStarExperience, kRewardZ);
    }
    // Each item's frame is its code with ".png" added; entries of another type are passed over.
    if (const auto* items = dynamic_cast<const engine::Array*>(reward->objectForKey("item")))
        for (engine::Ref* entry : *items)
            if (const auto* item = dynamic_cast<const ItemObj*>(entry))
                launch(item->code + ".png", PickUpItem::kStarItem, kItemRewardZ);
}

void RoleControllLayer::ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) {
    if (touches.empty()) return;
    engine::Touch* touch = *touches.begin();
    // A touch anywhere closes the popup and still goes on to the pick-ups below.
    if (m_popupShown) closeHdBtn();
    // A copy: a collected pick-up may leave while the others are asked.
    const std::vector<engine::Node*> children = getChildren();
    std::vector<engine::RefPtr<PickUpItem>> items;
    for (engine::Node* child : children)
        if (auto* item = dynamic_cast<PickUpItem*>(child)) items.emplace_back(item);
    // The loop does not stop at a hit, so one touch collects every pick-up lying under it.
    for (const engine::RefPtr<PickUpItem>& item : items) item->ccTouchesBegan(touch, event);
}

// Sorts the figures and furniture of the item layer into drawing order. Each child gets a TmpNode
// with its tile and footprint, the list is sorted by a corner key, then entries are taken one by
// one once nothing left has to come before them, and their place in that list becomes their z.
void RoleControllLayer::reorderItemVec() {
    ClubFloor* items = Global::instance()->clubFloor;
    if (!items) return;
    std::vector<engine::RefPtr<TmpNode>> proxies;
    // Works on a copy, since reorderChild in the loop may change the layer's own list.
    const std::vector<engine::Node*> children = items->getChildren();
    for (engine::Node* child : children) {
        TmpNode* proxy = nullptr;
        if (auto* hoodlum = dynamic_cast<HoodlumNPC*>(child)) {
            proxy = TmpNode::createWithHoolum(hoodlum);
        } else if (auto* walker = dynamic_cast<WaiterNPC*>(child)) {
            proxy = TmpNode::createWithWaiter(walker);
        } else if (auto* guest = dynamic_cast<NewRoleNode*>(child)) {
            proxy = TmpNode::createWithRole(guest);
        } else if (auto* item = dynamic_cast<ItemObject*>(child)) {
            // Tests for the prefix only. A lavatory at tile (5, 7) gets z 12, below the first z of
            // the sorted entries, and takes no part in the sorting.
            if (item->code.rfind("wc", 0) == 0) {
                items->reorderChild(item, static_cast<int>(item->tile.x + item->tile.y));
                continue;
            }
            if (item->onWall) continue;
            proxy = TmpNode::createWithItem(item);
        }
        if (proxy) proxies.emplace_back(proxy);
    }
    const Global* hub = Global::instance();
    // The key comes from the footprint's corner with the smallest tile numbers: tile (6, 8) with a
    // footprint of 2 x 3 gives (5, 6).
    auto key = [hub](const TmpNode& p) {
        return Global::getValue(static_cast<int>(p.tile.x - p.footprint.width + 1),
                                static_cast<int>(p.tile.y - p.footprint.height + 1), hub->mapColumns, hub->mapRows);
    };
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < proxies.size(); ++i)
        for (std::size_t j = i; j < proxies.size(); ++j)
            if (key(*proxies[j]) < key(*proxies[i])) std::swap(proxies[i], proxies[j]);

    std::vector<engine::RefPtr<TmpNode>> ordered;
    std::size_t cursor = 0, passed = 0;
    while (proxies.size() > 1) {
        const TmpNode& at = *proxies[cursor];
        // The reach covers the tiles from the origin to the entry's own. At tile (4, 6) it is 5 x
        // 7, so a piece at (2, 3) lies inside it and has to be taken first.
        const engine::Rect reach(0, 0, at.tile.x + 1, at.tile.y + 1);
        bool overlaps = false;
        for (std::size_t k = 0; k < proxies.size() && !overlaps; ++k) {
            const TmpNode& other = *proxies[k];
            // Two figures never hold each other back; between them the sorted order decides. The
            // footprint test needs furniture on at least one side.
            if (k == cursor || (at.kind != TmpNode::kFurniture && other.kind != TmpNode::kFurniture)) continue;
            overlaps = Global::rectColl(
                reach, engine::Rect(other.tile.x, other.tile.y, other.footprint.width, other.footprint.height));
        }
        // When every one left overlaps another, the one at the cursor goes next rather than cycling for ever.
        if (overlaps && ++passed < proxies.size()) {
            cursor = (cursor + 1) % proxies.size();
            continue;
        }
        ordered.push_back(proxies[cursor]);
        proxies.erase(proxies.begin() + static_cast<std::ptrdiff_t>(cursor));
        // Back to the front after each one taken, since its removal may have freed an entry that
        // was passed over, and the lowest key should go first.
        cursor = passed = 0;
    }
    // The loop stops at one entry, which has nothing left to wait for; an empty list adds nothing.
    if (!proxies.empty()) ordered.push_back(proxies.front());
    // The place in the list sets the z, so the first gets 1000 and the fourth 1003. An entry
    // without a node is skipped but still uses up its number.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        if (engine::Node* node = ordered[i]->getMNode())
            items->reorderChild(node, static_cast<int>(i) + TmpNode::kFirstZ);
}
