// The older club guest: a layer holding one walker that drinks at a bar, then sits or dances and leaves.
#include "club/RoleLayer.h"

#include <algorithm>

#include "club/ClubFloor.h"
#include "club/ClubNotifications.h"
#include "club/ItemObject.h"
#include "club/RoleNode.h"
#include "club/RoleValue.h"
#include "data/ActConfig.h"
#include "data/BuildConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "drinks/DrinkSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/Screens.h"

// Steers one bar guest through a small state machine that moves on when its walker ends a walk or
// a timed wait runs out. init sends the walker to a random bar; moveEnd then reads m_state to
// choose between drinking, using the furniture named by m_targetId, and leaving. After the drink
// m_nextStep picks a chair, a dance floor or the way out, and actionGoHome gives claimed places
// back before the walk to the door. Code that starts a walk has to set m_state to match, because
// moveEnd gets no other hint of what the walk was for.
const engine::Point RoleLayer::kDoorTile(0, 1);

namespace {

// A random index below n; n is never 0 here (callers check their lists first).
unsigned int pick(std::size_t n) { return static_cast<unsigned int>(engine::Random::next() % n); }

}  // namespace

RoleLayer* RoleLayer::createForId(int id) {
    auto* guest = new RoleLayer();
    guest->m_npcName = "npc_" + std::to_string(id);
    if (!guest->init()) {
        delete guest;
        return nullptr;
    }
    guest->autorelease();
    // init has already tried to send the walker to a bar; this per-frame check repeats the try
    // while the state is still StateNew.
    guest->startAI();
    return guest;
}

RoleLayer::~RoleLayer() {
    // The seated copy stands on a chair of the item layer, which outlives this guest.
    if (m_copy && m_copy->getParent()) m_copy->removeFromParentAndCleanup(true);
}

bool RoleLayer::init() {
    if (!engine::Layer::init()) return false;
    // Kept in m_layout because the seated copy is later built from the same layout and has to look
    // like the walker.
    m_layout = RoleNode::swicthAction(static_cast<int>(engine::Random::next() % 9));
    RoleNode* walker = RoleNode::createWithName(m_layout);
    if (!walker) return false;
    walker->setOwner(this);
    walker->setDelegate(this);
    walker->setTag(kWalkerTag);
    addChild(walker);
    walker->setPosition(RoleNode::reviseItemPosition(kDoorTile));
    // Cleared before actionSell, which sets it again when the chosen bar has a positive dire.
    m_left = false;
    actionSell();
    return true;
}

RoleNode* RoleLayer::getWalker() const { return dynamic_cast<RoleNode*>(getChildByTag(kWalkerTag)); }

void RoleLayer::startAI() { schedule(schedule_selector(RoleLayer::updateActionState)); }

void RoleLayer::updateActionState(float) {
    RoleNode* walker = getWalker();
    // actionSell changes the state once it has a bar, whether or not the walk starts, so this
    // retry covers the time when no bar stands on the floor.
    if (walker && walker->isIdle() && m_state == StateNew) actionSell();
}

std::vector<ItemObject*> RoleLayer::furnitureOfType(const std::string& type) {
    std::vector<ItemObject*> found;
    if (ClubFloor* layer = GlobalRegistry::get()->clubFloor)
        for (ItemObject* item : layer->items())
            if (item->type == type) found.push_back(item);
    return found;
}

// The target is kept as an id and looked up at each use, since the piece may be gone from the
// floor by the time a walk or a stay ends.
ItemObject* RoleLayer::findTarget() const {
    if (ClubFloor* layer = GlobalRegistry::get()->clubFloor)
        for (ItemObject* item : layer->items())
            if (item->id == m_targetId) return item;
    return nullptr;
}

engine::Node* RoleLayer::displayOf(ItemObject* item) {
    // The cast gives both branches the same type; a piece without a skin is itself the node on
    // display.
    return item->skin() ? item->skin() : static_cast<engine::Node*>(item);
}

engine::Point RoleLayer::tileOf(ItemObject* item) { return RoleNode::getTiled(displayOf(item)->getPosition()); }

void RoleLayer::after(float seconds, void (RoleLayer::*step)()) {
    // The wait is an action on the layer, not on the walker, so the walker's own step actions are
    // not involved.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(step))));
}

void RoleLayer::endOfWait() { moveEnd(getWalker()); }

// The state is set before the wait: endOfWait reports an end of walk that never took place, and
// moveEnd then takes the StateLeaving branch and removes the guest.
void RoleLayer::leaveLater() {
    m_state = StateLeaving;
    after(kNoBarSeconds, &RoleLayer::endOfWait);
}

void RoleLayer::actionSell() {
    RoleNode* walker = getWalker();
    const std::vector<ItemObject*> bars = furnitureOfType(BuildConfig::TYPE_BAR);
    if (!walker || bars.empty()) return;
    ItemObject* bar = bars[pick(bars.size())];
    engine::Point target = tileOf(bar);
    // A bar with positive dire is served from another tile: a bar at (5, 5) sends the walker to
    // (4, 6), and m_left makes it drink facing the other way. Other bars use their own tile as the
    // target.
    if (bar->dire > 0) {
        target = engine::Point(target.x - 1, target.y + 1);
        m_left = true;
    }
    if (walker->moveAction(target)) {
        m_state = StateBar;
        return;
    }
    leaveLater();
}

// Called by the walker at the end of a path, and directly by other steps that want the current
// state acted on without a walk.
void RoleLayer::moveEnd(engine::Ref*) {
    // Held: leaving takes this guest off the item layer.
    engine::RefPtr<RoleLayer> self(this);
    RoleNode* walker = getWalker();
    if (!walker) return;
    switch (m_state) {
        case StateBar: return actionDrinks();
        case StateFurniture: break;
        case StateLeaving:
            m_copy = nullptr;
            removeFromParentAndCleanup(true);
            return;
        default: return;
    }
    ItemObject* piece = findTarget();
    if (!piece) {
        m_state = StateBar;
        walker->setVisible(true);
        return;
    }
    if (piece->type == BuildConfig::TYPE_CHAIR) {
        // A guest that already has a seated copy keeps its seat; claiming again would overwrite
        // m_seatKey, which is needed to free the first one.
        if (!m_copy) {
            engine::Dictionary* claim = RoleValue::myValue()->checkSitdown(piece->code, std::to_string(piece->id));
            m_seatKey = claim->valueForKey("key")->getString();
            auto* slot = dynamic_cast<ActConfig*>(claim->objectForKey("value"));
            if (!slot) {
                // No free seat: the guest drinks again.
                m_state = StateBar;
                // No walk is under way to report its end, so moveEnd is called by hand; with
                // StateBar set it goes straight to actionDrinks where the walker stands.
                return moveEnd(walker);
            }
            RoleNode* copy = RoleNode::createWithName(m_layout);
            if (copy) {
                float x = static_cast<float>(slot->x);
                float scale = static_cast<float>(slot->d);
                // A turned chair mirrors the seat: a slot with x 12 and d 1 gives x -12 and scale
                // -1, so the copy lands on the other side and faces the other way. The height
                // stays the same.
                if (piece->dire > 0) {
                    x = -x;
                    scale = -scale;
                }
                copy->setTag(kCopyTag);
                copy->setScaleX(scale);
                copy->setPosition(engine::Point(x, static_cast<float>(slot->y)));
                copy->actionSitDown();
                engine::Node* display = displayOf(piece);
                display->addChild(copy, 0);
                // Raised above the copy's order of 0, so the chair's front part covers the sitting
                // guest.
                if (engine::Node* front = display->getChildByTag(kChairFrontTag)) display->reorderChild(front, 3);
                // The walker is about to be hidden together with its star menu, so a star not yet
                // opened is offered again on the copy.
                if (m_starShown && !m_starOpened) addStarMenu(copy, engine::Point(15, 100));
                m_copy = copy;
            }
        }
        // The copy on the chair stands in for the walker, which stays on its tile unseen until
        // walkHome shows it again.
        walker->setVisible(false);
    } else if (piece->type == BuildConfig::TYPE_DANCE) {
        walker->actionDance();
    }
    // Chair and dance floor share this one timer; actionGoHome sorts out which claims have to be
    // given back.
    after(kStaySeconds, &RoleLayer::actionGoHome);
}

void RoleLayer::actionDrinks() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    if (m_left) walker->actionDrinkSL();
    else walker->actionDrinkSR();
    // Draws 0 for a chair or 1 for dancing. A sold-out drink overrides this below, while in
    // another player's club the draw stands, as no drink is looked up there.
    int next = static_cast<int>(engine::Random::next() % 2);
    m_inStock = false;
    if (GlobalPlayers::get()->isHome()) {
        engine::Array* open = DrinkLogic::create()->getAllOpenDrinks();
        // A club with no drink open has nothing to pour: the guest finds it sold out.
        const Drink* drink =
            open && !open->empty() ? dynamic_cast<const Drink*>(open->objectAtIndex(pick(open->count()))) : nullptr;
        // A missing drink and one with num 0 both count as out of stock, but only an existing
        // drink gets a bubble.
        m_inStock = drink && drink->num > 0;
        walker->removeChildByTag(kBubbleTag, true);
        if (drink)
            if (DrinkSprite* bubble = DrinkSprite::createDrinkSprite(drink->drinkCf.icon + ".png", m_inStock)) {
                bubble->setScale(0.8f);
                bubble->setTag(kBubbleTag);
                bubble->setPosition(engine::Point(0, 160));
                walker->addChild(bubble);
            }
        if (m_inStock) {
            Screens::get().guestPaidDrink(drink->drinkCf.sellPrice);
        } else {
            // Any value other than 0 and 1 reaches the default branch of the switch below, which
            // sends the guest home.
            next = 4;
        }
        after(kDrinkSeconds, &RoleLayer::stopDrinks);
    }
    // Stored in a member because the callback runs after this method has returned and reads the
    // choice then.
    m_nextStep = next;
    runAction(engine::Sequence::create(engine::DelayTime::create(kDrinkSeconds), engine::CallFunc::create([this] {
                                           switch (m_nextStep) {
                                               case 1: m_activity = ActivityDancing; return actionDance();
                                               case 0: m_activity = ActivitySeated; return actionSitDown();
                                               default: return noDrinkGoHome();
                                           }
                                       })));
}

void RoleLayer::stopDrinks() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    walker->removeChildByTag(kBubbleTag, true);
    if (!GlobalPlayers::get()->isHome() || !m_inStock) return;
    // The remainder runs from 0 to 99 and 0 to 49 pass, so half of the paid drinks lead to a star.
    if (engine::Random::next() % 100 > 49) return;
    // Remembered so that moveEnd can put the star on the seated copy too.
    m_starShown = true;
    addStarMenu(walker, engine::Point(20, 170));
}

void RoleLayer::addStarMenu(engine::Node* holder, const engine::Point& at) {
    // The frames have to be in the cache before the two sprites can be created by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(kStarFrame);
    engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName(kStarFrame);
    if (!normal || !selected) {
        engine::log(engine::LogLevel::Error, "older guest: star picture \"%s\" missing", kStarFrame);
        return;
    }
    normal->setScale(0.5f);
    selected->setScale(0.5f);
    selected->setColor(engine::Color3B(200, 200, 200));
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, selected, this, menu_selector(RoleLayer::openStar));
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    // The point is in the holder's own space, which is why walker and seated copy pass different
    // offsets.
    menu->setPosition(at);
    holder->addChild(menu);
}

void RoleLayer::removeMenus(engine::Node* holder) {
    if (!holder) return;
    // A copy of the child list, because removing a menu changes the holder's list during the loop.
    const std::vector<engine::Node*> children = holder->getChildren();
    for (engine::Node* child : children)
        if (dynamic_cast<engine::Menu*>(child)) child->removeFromParentAndCleanup(true);
}

void RoleLayer::openStar(engine::Ref*) {
    // Held: the menu that called is removed here.
    engine::RefPtr<RoleLayer> self(this);
    // Keeps moveEnd from adding a new star when the guest sits down after this one was opened.
    m_starOpened = true;
    removeMenus(m_copy.get());
    removeMenus(getWalker());
    engine::Dictionary* star = engine::Dictionary::create();
    star->setObject(engine::String::create("NPC"), "code");
    star->setObject(engine::String::create("0"), "level");
    // The seat key identifies the guest's seat to the receiver; it is still empty when the star is
    // opened before a seat was claimed.
    star->setObject(engine::String::create(m_seatKey), "id");
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kMapCommandPlayerStar, star);
}

void RoleLayer::actionSitDown() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    std::vector<ItemObject*> chairs = furnitureOfType(BuildConfig::TYPE_CHAIR);
    // Random picks without repeats, each chair tried once: a club with no reachable chair sends the
    // guest home instead of drawing forever.
    while (!chairs.empty()) {
        const unsigned int i = pick(chairs.size());
        ItemObject* chair = chairs[i];
        const engine::Point tile = tileOf(chair);
        // The goal is the tile next to the chair: for a chair at (4, 7) the walker heads for (5,
        // 7). The seat itself is claimed in moveEnd on arrival, so another guest can take it
        // during the walk.
        if (walker->moveAction(engine::Point(tile.x + 1, tile.y))) {
            m_targetId = chair->id;
            m_state = StateFurniture;
            return;
        }
        // Dropping the failed chair shortens the list each round, which bounds the loop by the
        // number of chairs.
        chairs.erase(chairs.begin() + i);
    }
    noDrinkGoHome();
}

void RoleLayer::actionDance() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    const std::vector<ItemObject*> floors = furnitureOfType(BuildConfig::TYPE_DANCE);
    if (floors.empty()) {
        m_state = StateBar;
        // With no dance floor the guest has another drink on the spot, and a new draw decides what
        // follows.
        return moveEnd(walker);
    }
    ItemObject* floor = floors[pick(floors.size())];
    const engine::Point t = tileOf(floor);
    RoleValue* registry = RoleValue::myValue();
    // The four points form a two by two block: a floor at tile (6, 4) offers (6, 4), (5, 4), (5,
    // 3) and (6, 3), tried in that order.
    for (const engine::Point& p :
         {t, engine::Point(t.x - 1, t.y), engine::Point(t.x - 1, t.y - 1), engine::Point(t.x, t.y - 1)}) {
        // Unlike a chair, a dance point is claimed before the walk, so two guests don't head for
        // the same one.
        if (!registry->checkDancePoint(p)) continue;
        if (walker->moveAction(p)) {
            m_targetId = floor->id;
            m_state = StateFurniture;
            return;
        }
        // Not reachable: the point is given back for the next dancer.
        registry->clearDancePoint(p);
    }
    // All four points were taken or out of reach, so the guest looks for a chair instead.
    actionSitDown();
}

void RoleLayer::actionGoHome() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    if (!findTarget()) {
        m_state = StateBar;
        walker->setVisible(true);
        return;
    }
    if (m_copy) {
        m_copy->removeFromParentAndCleanup(true);
        m_copy = nullptr;
    }
    // An empty key means no seat was claimed. The key is cleared afterwards so the same seat isn't
    // freed twice.
    if (!m_seatKey.empty()) RoleValue::myValue()->clearSitdown(m_seatKey);
    m_seatKey.clear();
    // Has to run before walkHome: the point is found by the tile the walker stands on, and that
    // changes once it sets off.
    if (m_activity == ActivityDancing) RoleValue::myValue()->clearDancePoint(walker->getTile());
    walkHome();
}

void RoleLayer::noDrinkGoHome() { walkHome(); }

void RoleLayer::walkHome() {
    RoleNode* walker = getWalker();
    if (!walker) return;
    // The walker may still be hidden from sitting; without this it would cross the club unseen.
    walker->setVisible(true);
    if (walker->moveAction(kDoorTile)) {
        m_state = StateLeaving;
        return;
    }
    // No way out from here: taken off after the wait rather than standing in the club for good.
    leaveLater();
}

void RoleLayer::dealloc() {
    engine::RefPtr<RoleLayer> self(this);
    if (m_copy && findTarget() && m_copy->getParent()) m_copy->removeFromParentAndCleanup(true);
    // Released here, so the destructor finds no copy left to detach.
    m_copy = nullptr;
    removeFromParentAndCleanup(true);
}

engine::Point RoleLayer::loadNpcPoint() const {
    if (m_copy) {
        ItemObject* chair = findTarget();
        // The copy's position is relative to the chair's display node, so the two are added: a
        // chair at (300, 200) and a copy at (-12, 40) give (288, 240).
        if (chair) return displayOf(chair)->getPosition() + m_copy->getPosition();
    }
    RoleNode* walker = getWalker();
    return walker ? walker->getPosition() : engine::Point();
}

engine::Point RoleLayer::getRolePoint() const {
    RoleNode* walker = getWalker();
    return walker ? walker->getTile() : engine::Point();
}
