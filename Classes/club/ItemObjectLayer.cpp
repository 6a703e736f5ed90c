// The layer of the club map that holds furniture, staff, guests, hooligans and markers.
#include "club/ItemObjectLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "club/BartenderNPC.h"
#include "club/BodyguardNPC.h"
#include "club/ClubNotifications.h"
#include "club/DancerNPC.h"
#include "club/DjRole.h"
#include "club/GameMap.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObject.h"
#include "club/NewRoleNode.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "club/RoleNode.h"
#include "club/TmpNode.h"
#include "club/WaiterNPC.h"
#include "data/BuildConfig.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Selectors.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "social/Neighbor.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"

namespace {

// rfind with position 0 can match only at the start, so the rest of the string is not searched. An
// empty prefix matches every string, which callers must rule out themselves.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The post numbers are the keys of the hub's employee table and also arrive as text in the
// kHireOver notification, so they cannot be renumbered here alone.
constexpr int kPostDj = 1;
constexpr int kPostBartender = 2;
constexpr int kPostWaiter = 3;
constexpr int kPostBodyguard = 4;
constexpr int kPostDancer = 5;
// An employee entry of this type names a star card; any other type is read as a hired friend.
constexpr int kStarType = 2;

// Each call draws anew, so two dancers planned in the same pass may look different, and a replaced
// dancer may change its look.
std::string dancerLook() {
    char look[16];
    std::snprintf(look, sizeof look, "lw%d", engine::Random::nextInt(1, 3));
    return look;
}

// The default figure of an item by the first two letters of its code; false for items that hold none.
bool defaultFigureOf(ItemObject* item, StaffFigure& figure) {
    // The output is reset first, so nothing from an earlier item survives even when false is
    // returned. The figure keeps a link to its item, which putOnSkin later uses to find the skin.
    const std::string& code = item->code;
    figure = StaffFigure();
    figure.item = item;
    figure.tag = ItemObjectLayer::kFigureTag;
    bool mirrors = false;
    if (startsWith(code, "bt")) {
        figure.kind = StaffFigure::Kind::Bartender;
        figure.look = "jiubao";
        figure.z = 0;
        figure.position = engine::Point(RetinaTools::RetinaScale(23), RetinaTools::RetinaScale(43));
        mirrors = true;
    } else if (startsWith(code, "wt")) {
        figure.kind = StaffFigure::Kind::Dancer;
        figure.look = dancerLook();
        figure.z = 2;
        figure.position = engine::Point(0, RetinaTools::RetinaScale(65));
    } else if (startsWith(code, "dj")) {
        figure.kind = StaffFigure::Kind::Dj;
        figure.look = "dj";
        figure.z = 2;
        figure.position = engine::Point(RetinaTools::RetinaScale(16), RetinaTools::RetinaScale(53));
        mirrors = true;
    } else {
        return false;
    }
    // The offsets above are for an item whose dire is not 0. With dire 0 the bartender and the DJ
    // move to the other side and flip: x 23 becomes -23 (before retina scaling) and scaleX -1. A
    // dancer stands at x 0 and is left as it is.
    if (mirrors && item->dire == 0) {
        figure.position.x = -figure.position.x;
        figure.scaleX = -1;
    }
    return true;
}

// Only posts that stand on an item have a code prefix. Waiter and bodyguard walk on the layer
// itself and get the empty string, which must be checked before matching, since it would fit every
// item.
const char* prefixOfPost(int post) {
    switch (post) {
        case kPostDj: return "dj";
        case kPostBartender: return "bt";
        case kPostDancer: return "wt";
        default: return "";
    }
}

}  // namespace

// The layer enters itself in the hub twice, under its own type and as the ClubFloor, and listens
// for ended hires. The light show takes its size from the hub's map dimensions, so these should be
// set before the layer is made.
ItemObjectLayer::ItemObjectLayer() {
    Global* hub = Global::instance();
    hub->itemObjectLayer = this;
    hub->clubFloor = this;
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(ItemObjectLayer::deleteWorker),
                                                           ClubNotifications::kHireOver, nullptr);
    m_lights.fitCells(lightGrid());
}

// Undoes the constructor's registrations, so that neither the notification center nor the hub
// keeps a pointer to a destroyed layer.
ItemObjectLayer::~ItemObjectLayer() {
    engine::NotificationCenter::getInstance()->removeObserver(this, ClubNotifications::kHireOver);
    Global* hub = Global::instance();
    Global::clearEntry(hub->itemObjectLayer, this);
    Global::clearEntry<ClubFloor>(hub->clubFloor, this);
}

ItemObjectLayer* ItemObjectLayer::create() { return engine::createAutoreleased<ItemObjectLayer>(); }

// Two timers drive the layer: tick advances the light show and step renews the depths. The crowd
// controller is made between them, but a failure there does not fail init, because getRoleControll
// tries again on its next call.
bool ItemObjectLayer::init() {
    if (!engine::Layer::init()) return false;
    schedule(schedule_selector(ItemObjectLayer::tick), kLightInterval);
    getRoleControll();
    schedule(schedule_selector(ItemObjectLayer::step), kDepthInterval);
    return true;
}

// Finds the controller by tag and makes it on first need, so callers need no set-up order. The
// result can be null when creation fails, and callers check for that.
RoleControllLayer* ItemObjectLayer::getRoleControll() {
    if (auto* existing = dynamic_cast<RoleControllLayer*>(getChildByTag(kRoleControllTag))) return existing;
    RoleControllLayer* controller = RoleControllLayer::create();
    if (!controller) return nullptr;
    addChild(controller, kRoleControllZ, kRoleControllTag);
    return controller;
}

namespace {
// ItemObject is final, so its exact type answers what a cast would; the walks below run every few frames
// over every guest too, and a cast costs a walk of the guest's class tree.
ItemObject* asItem(engine::Node* node) {
    // The null test must come first, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    return node && typeid(*node) == typeid(ItemObject) ? static_cast<ItemObject*>(node) : nullptr;
}
}  // namespace

// The list is built from the children on the first call after a change and then reused. Callers
// get a copy, so they may add, remove or reorder children while walking it, but the pointers in it
// do not keep the items alive.
std::vector<ItemObject*> ItemObjectLayer::items() const {
    if (!m_itemsKnown) {
        m_items.clear();
        for (engine::Node* child : getChildren())
            if (ItemObject* item = asItem(child)) m_items.push_back(item);
        m_itemsKnown = true;
    }
    return m_items;
}

// An item's place among the items follows its own (z, arrival) only, which these change. The list is
// forgotten after the change, as enter and exit handlers run inside it and may ask for the items.
void ItemObjectLayer::addChild(engine::Node* child, int zOrder, int tag) {
    const bool item = asItem(child) != nullptr;
    ClubFloor::addChild(child, zOrder, tag);
    if (item) m_itemsKnown = false;
}

void ItemObjectLayer::removeChild(engine::Node* child, bool cleanup) {
    // The type is asked before the removal, because afterwards the node may no longer exist.
    const bool item = asItem(child) != nullptr;
    ClubFloor::removeChild(child, cleanup);  // may destroy the child
    if (item) m_itemsKnown = false;
}

void ItemObjectLayer::removeAllChildrenWithCleanup(bool cleanup) {
    ClubFloor::removeAllChildrenWithCleanup(cleanup);
    m_itemsKnown = false;
}

void ItemObjectLayer::reorderChild(engine::Node* child, int zOrder) {
    const bool item = asItem(child) != nullptr;
    ClubFloor::reorderChild(child, zOrder);
    if (item) m_itemsKnown = false;
}

// ---- staff ----

std::string ItemObjectLayer::friendLook(const std::string& outfit, int post) {
    // "-1" and "-2" mean that the friend has no look to show, so the post decides: "-1" on the
    // waiter post gives "fws". An unknown post returns the marker itself.
    if (outfit != "-1" && outfit != "-2") return outfit;
    switch (post) {
        case kPostWaiter: return "fws";
        case kPostBodyguard: return "baoan";
        case kPostBartender: return "jiubao";
        case kPostDancer: return dancerLook();
        case kPostDj: return "dj";
        default: return outfit;
    }
}

// Sex 0 gives the prefix "v" and any other value "n", so sex 1 with rank 3 becomes "nsuperstar3".
std::string ItemObjectLayer::starLook(int sex, int rank) {
    char look[48];
    std::snprintf(look, sizeof look, "%ssuperstar%d", sex != 0 ? "n" : "v", rank);
    return look;
}

namespace {

// Who holds a post: a hired star's card or a hired friend; false for an empty post.
struct Hire {
    // star tells which of the two pointers is set. Both are borrowed, and they may be read only
    // after hireOf has returned true.
    bool star = false;
    StarCard* card = nullptr;
    Neighbor* neighbor = nullptr;
};

// A post counts as empty when there is no table, no entry, an id of -1, or an id that matches no
// known card or neighbor. Callers therefore never get a true result with a null holder.
bool hireOf(int post, Hire& hire) {
    engine::Dictionary* table = Global::instance()->employeeTable.get();
    auto* entry = table ? dynamic_cast<const engine::Dictionary*>(table->objectForKey(post)) : nullptr;
    if (!entry) return false;
    // planWorkers reuses one Hire for several posts. Without this reset, a star found for one post
    // would still be marked as a star when the next post holds a friend.
    hire = Hire();
    // The id is read as text for a star card and as a number for a friend, so the type has to be
    // known first.
    if (ReplyValues::integer(entry, "type") == kStarType) {
        hire.star = true;
        hire.card = StarCardLogic::create()->getStarCardByCode(ReplyValues::text(entry, "id"));
        return hire.card != nullptr;
    }
    const int id = ReplyValues::integer(entry, "id");
    if (id == -1) return false;
    hire.neighbor = PlayerLogic::create()->getNeighborByID(id);
    return hire.neighbor != nullptr;
}

// Look and label of the post's holder on the figure.
void dress(StaffFigure& figure, const Hire& hire, int post) {
    figure.post = post;
    figure.hired = true;
    // A star without a configuration row still gets a figure, with the look for sex 0 and an empty
    // label. The neighbor stays unset for stars, which is why dressFigure gives them no reward
    // timer.
    if (hire.star) {
        const StarCardConfig* row = hire.card->config;
        figure.look = ItemObjectLayer::starLook(row ? row->sex : 0, hire.card->rank);
        figure.label = row ? row->name : std::string();
        return;
    }
    figure.look = ItemObjectLayer::friendLook(hire.neighbor->attire, post);
    figure.label = hire.neighbor->nickName;
    figure.neighbor = hire.neighbor;
}

}  // namespace

// The order of the plan matters: default figures come first and hired ones later, and addWorker
// carries them out in turn. With two bare "bt" items and a hired bartender, the plan holds a
// default for each and then the hired figure, which replaces the default on the first item.
std::vector<StaffFigure> ItemObjectLayer::planWorkers() {
    std::vector<StaffFigure> plan;
    const std::vector<ItemObject*> all = items();
    for (ItemObject* item : all) {
        // An item that already shows a figure gets no default, so calling addWorker again does not
        // replace a figure with a new default one.
        if (item->skin() && item->skin()->getChildByTag(kFigureTag)) continue;
        StaffFigure figure;
        if (defaultFigureOf(item, figure)) plan.push_back(figure);
    }
    Hire hire;
    if (hireOf(kPostWaiter, hire)) {
        StaffFigure waiter;
        waiter.kind = StaffFigure::Kind::Waiter;
        waiter.tag = kWaiterTag;
        dress(waiter, hire, kPostWaiter);
        plan.push_back(waiter);
    }
    if (hireOf(kPostBodyguard, hire)) {
        StaffFigure guard;
        guard.kind = StaffFigure::Kind::Bodyguard;
        guard.tag = kBodyguardTag;
        guard.position = RoleNode::reviseItemPosition(engine::Point(1, 0));
        dress(guard, hire, kPostBodyguard);
        plan.push_back(guard);
    }
    for (int post : {kPostBartender, kPostDancer, kPostDj}) {
        if (!hireOf(post, hire)) continue;
        for (ItemObject* item : all) {
            if (!startsWith(item->code, prefixOfPost(post))) continue;
            StaffFigure figure;
            // The result can be ignored, because the code has just matched one of the prefixes
            // that defaultFigureOf knows. dress then overrides the look but keeps the item's
            // position, mirroring and tag.
            defaultFigureOf(item, figure);
            dress(figure, hire, post);
            plan.push_back(figure);
            break;  // only the first such item shows the hired figure
        }
    }
    return plan;
}

// Plans a default for every item of the post, including those that already hold a figure;
// deleteWorker decides which of them to use.
std::vector<StaffFigure> ItemObjectLayer::planDefaultsFor(int post) {
    std::vector<StaffFigure> plan;
    const char* prefix = prefixOfPost(post);
    // An empty prefix would match every item in the club, so waiter, bodyguard and unknown posts
    // end here with an empty plan.
    if (!*prefix) return plan;
    for (ItemObject* item : items()) {
        if (!startsWith(item->code, prefix)) continue;
        StaffFigure figure;
        if (defaultFigureOf(item, figure)) plan.push_back(figure);
    }
    return plan;
}

namespace {

// The figure of a plan entry, tagged, placed and mirrored; null when it cannot be made.
StaffNPC* makeFigure(const StaffFigure& plan) {
    StaffNPC* figure = nullptr;
    switch (plan.kind) {
        case StaffFigure::Kind::Bartender: figure = BartenderNPC::create(plan.look); break;
        case StaffFigure::Kind::Dancer: figure = DancerNPC::create(plan.look); break;
        case StaffFigure::Kind::Dj: figure = DjRole::create(plan.look); break;
        case StaffFigure::Kind::Waiter: figure = WaiterNPC::create(plan.look, WaiterNPC::kWaiter); break;
        case StaffFigure::Kind::Bodyguard: figure = BodyguardNPC::create(plan.look); break;
    }
    if (!figure) return nullptr;
    figure->setTag(plan.tag);
    // planWorkers gives the waiter no position, so applying the plan's value would only move it to
    // the default point.
    if (plan.kind != StaffFigure::Kind::Waiter) figure->setPosition(plan.position);
    figure->setScaleX(plan.scaleX);
    // deleteWorker reads this mark later to tell a hired figure from a default one.
    figure->setHired(plan.hired);
    return figure;
}

// The friend and the reward timer (a hired friend only), then the name: the name comes last, as it
// turns the countdown and banner of a mirrored figure.
void dressFigure(StaffNPC* figure, const StaffFigure& plan) {
    if (plan.neighbor) {
        figure->setNeighbor(plan.neighbor.get());
        figure->addRewardTime();
    }
    const int facing = plan.scaleX < 0 ? -1 : 1;
    // Each class has its own setNameLabel, so the concrete type must be found first. Only the
    // bartender and the DJ take a facing, as they are the two kinds that defaultFigureOf mirrors.
    if (auto* bartender = dynamic_cast<BartenderNPC*>(figure)) bartender->setNameLabel(plan.label, facing);
    else if (auto* dj = dynamic_cast<DjRole*>(figure)) dj->setNameLabel(plan.label, facing);
    else if (auto* dancer = dynamic_cast<DancerNPC*>(figure)) dancer->setNameLabel(plan.label);
    else if (auto* guard = dynamic_cast<BodyguardNPC*>(figure)) guard->setNameLabel(plan.label);
    else if (auto* waiter = dynamic_cast<WaiterNPC*>(figure)) waiter->setNameLabel(plan.label);
}

// A figure on an item's skin in place of the one there.
void putOnSkin(const StaffFigure& plan) {
    engine::Node* skin = plan.item ? plan.item->skin() : nullptr;
    if (!skin) return;
    // The old figure goes before the new one is made, so two never share the tag. If the new one
    // cannot be made, the skin stays bare, and the next planWorkers plans a default for it again.
    skin->removeChildByTag(ItemObjectLayer::kFigureTag, true);
    StaffNPC* figure = makeFigure(plan);
    if (!figure) return;
    skin->addChild(figure, plan.z, plan.tag);
    dressFigure(figure, plan);
}

}  // namespace

// May be called repeatedly. A waiter already on the floor keeps its figure and place and is only
// given its friend, timer and name again, while the bodyguard and the hired figures on items are
// made anew.
void ItemObjectLayer::addWorker() {
    for (const StaffFigure& plan : planWorkers()) {
        switch (plan.kind) {
            case StaffFigure::Kind::Waiter: {
                auto* waiter = dynamic_cast<StaffNPC*>(getChildByTag(kWaiterTag));
                if (!waiter) {
                    waiter = makeFigure(plan);
                    if (!waiter) break;
                    addChild(waiter, plan.z, plan.tag);
                }
                dressFigure(waiter, plan);
                break;
            }
            case StaffFigure::Kind::Bodyguard: {
                removeChildByTag(kBodyguardTag, true);
                if (StaffNPC* guard = makeFigure(plan)) {
                    addChild(guard, plan.z, plan.tag);
                    dressFigure(guard, plan);
                }
                break;
            }
            // The remaining kinds stand on an item's skin and not on this layer.
            default: putOnSkin(plan); break;
        }
    }
}

// Handles the end of a hire. The object must be an engine::String holding the post number, and
// anything else is ignored. Floor staff simply leave, while a figure on an item is replaced by the
// default one: "1" puts a plain DJ back on each "dj" item whose figure was hired.
void ItemObjectLayer::deleteWorker(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    if (!text) return;
    const int post = ReplyValues::integerOf(text->getString());
    if (post == kPostBodyguard) {
        if (engine::Node* guard = getChildByTag(kBodyguardTag)) guard->removeFromParentAndCleanup(true);
        return;
    }
    if (post == kPostWaiter) {
        if (engine::Node* waiter = getChildByTag(kWaiterTag)) waiter->removeFromParentAndCleanup(true);
        return;
    }
    // Only a hired figure makes way for the default one.
    for (const StaffFigure& plan : planDefaultsFor(post)) {
        engine::Node* skin = plan.item ? plan.item->skin() : nullptr;
        auto* figure = skin ? dynamic_cast<StaffNPC*>(skin->getChildByTag(kFigureTag)) : nullptr;
        if (figure && figure->isHired()) putOnSkin(plan);
    }
}

void ItemObjectLayer::deleteAllWorker() {
    if (engine::Node* guard = getChildByTag(kBodyguardTag)) guard->removeFromParentAndCleanup(true);
    if (engine::Node* waiter = getChildByTag(kWaiterTag)) waiter->removeFromParentAndCleanup(true);
    // The hooligans are collected first, because removing a child while walking the children would
    // break the loop. The references also keep each one alive until its removal is done.
    std::vector<engine::RefPtr<engine::Node>> hooligans;
    for (engine::Node* child : getChildren())
        if (dynamic_cast<HoodlumNPC*>(child)) hooligans.emplace_back(child);
    for (auto& hooligan : hooligans) hooligan->removeFromParentAndCleanup(false);
    for (ItemObject* item : items())
        if (item->skin())
            if (engine::Node* figure = item->skin()->getChildByTag(kFigureTag))
                figure->removeFromParentAndCleanup(true);
}

// In club mode 2 nobody is added. Otherwise the staff come first, then the crowd, and the
// secretary joins only when the hub's own player is at level 10 or higher.
void ItemObjectLayer::addRole() {
    Global* hub = Global::instance();
    if (hub->clubMode == 2) return;
    addWorker();
    RoleControllLayer* crowd = getRoleControll();
    if (!crowd) return;
    crowd->addAIRole();
    if (hub->ownPlayer.res.level >= 10) crowd->addSecretary();
}

void ItemObjectLayer::delayAddRole() { scheduleOnce(schedule_selector(ItemObjectLayer::delayAddRoleTick), 1.0f); }

void ItemObjectLayer::delayAddRoleTick(float) { addRole(); }

// The counterpart of addRole: it clears staff and hooligans from the floor and the item skins,
// then stops the crowd.
void ItemObjectLayer::stopRole() {
    deleteAllWorker();
    if (RoleControllLayer* crowd = getRoleControll()) crowd->stopAIRole();
}

// ---- coin shower ----

int ItemObjectLayer::coinCountFor(int amount) {
    // Even an amount of zero or less gives one coin. From kCoinStep on it is one coin per full
    // step, so two and a half steps give 2, and amounts above kCoinCap add no more.
    return amount < kCoinStep ? 1 : std::min(amount, kCoinCap) / kCoinStep;
}

void ItemObjectLayer::startCreatMoneySprite(int amount) {
    // A new shower replaces the count still left from an earlier one and does not add to it.
    m_coinsLeft = coinCountFor(amount);
    schedule(schedule_selector(ItemObjectLayer::updateByCreateMoneySprite), 0.01f);
}

void ItemObjectLayer::updateByCreateMoneySprite(float) {
    // One coin is made per timer call. Once the count is used up, calls do nothing until
    // startCreatMoneySprite sets it again.
    if (m_coinsLeft < 1) return;
    createMoneySprite();
    --m_coinsLeft;
}

void ItemObjectLayer::createMoneySprite() {
    // Coins are children of the crowd controller, not of this layer, so they do not take part in
    // the depth pass of step.
    RoleControllLayer* controller = getRoleControll();
    PickUpItem* coin = controller ? PickUpItem::createWithItem("i_0030.png") : nullptr;
    if (!coin) return;
    coin->setKind(PickUpItem::kCoinShower);
    controller->addChild(coin, RoleControllLayer::kRewardZ);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The target is drawn in a 1024 by 768 design space and scaled to the window. For a
    // non-negative random number, x lies between 150 and 799 and y between 200 and 549 before
    // scaling.
    const float x = static_cast<float>(engine::Random::next() % 650 + 150) / 1024 * win.width;
    const float y = static_cast<float>(engine::Random::next() % 350 + 200) / 768 * win.height;
    coin->actionMoveTo(engine::Point(x, y));
}

// ---- depth ----

void ItemObjectLayer::changeZorder(engine::Node* node, int value) {
    if (!node || !node->getParent()) return;
    // The wanted z is kDepthBase minus the value, so a node higher on the screen gets a lower z
    // and is drawn behind. If the node already has that z, nothing is done, which spares a new
    // sort and keeps the cached item list.
    if (node->getZOrder() + value == kDepthBase) return;
    node->getParent()->reorderChild(node, kDepthBase - value);
}

// Renews the z of every direct child from its height on the screen, so moving guests pass
// correctly in front of and behind the furniture.
void ItemObjectLayer::step(float) {
    Global* hub = Global::instance();
    // Half the diagonal of a square with the tile height as its side: a height of 64 gives about
    // 45.25.
    const double front = hub->mapTileHeight * 1.4142135 * 0.5;
    // Reordering marks the children dirty; walk a copy. It only marks them, and lets go of nothing, so
    // the copy need not hold them.
    m_depthPass.assign(getChildren().begin(), getChildren().end());
    for (engine::Node* child : m_depthPass) {
        int value;
        if (ItemObject* item = asItem(child)) {
            // An item's place is read from its skin, since reviseItemPosition moves the skin and
            // not the node. An item one tile wide or deep adds front once, a larger one adds it
            // per row: with front 45.25 and y 100, a 1 by 3 item gives 145 and a 3 by 2 item 190.
            double y = item->skin() ? item->skin()->getPosition().y : 0;
            if (item->footprintCols == 1 || item->footprintRows == 1) y += front;
            else y += front * item->footprintRows;
            value = static_cast<int>(std::trunc(y));
            // With the value equal to kDepthBase, a "wc" floor gets z 0 wherever it lies, which
            // keeps it below everything whose value is smaller.
            if (startsWith(item->code, "wc")) value = kDepthBase;
        } else {
            value = static_cast<int>(std::trunc(child->getPosition().y));
        }
        changeZorder(child, value);
    }
}

// Sorts items, roles and waiters against each other through proxies, instead of by height alone as
// step does. Other children are left out and keep their z.
void ItemObjectLayer::reorderItemVec() {
    std::vector<engine::RefPtr<TmpNode>> proxies;
    for (engine::Node* child : getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) proxies.emplace_back(TmpNode::createWithItem(item));
        else if (auto* role = dynamic_cast<NewRoleNode*>(child)) proxies.emplace_back(TmpNode::createWithRole(role));
        else if (auto* waiter = dynamic_cast<WaiterNPC*>(child))
            proxies.emplace_back(TmpNode::createWithWaiter(waiter));
    }
    // The sort works on plain pointers, so proxies must stay in scope until applyOrder has
    // finished.
    std::vector<TmpNode*> list;
    for (auto& p : proxies) list.push_back(p.get());
    Global* hub = Global::instance();
    // Without a game map, the hub's own dimensions stand in: rows for the x extent and columns for
    // the y extent.
    const int xExtent = hub->gameMap ? hub->gameMap->getXExtent() : hub->mapRows;
    const int yExtent = hub->gameMap ? hub->gameMap->getYExtent() : hub->mapColumns;
    TmpNode::applyOrder(TmpNode::sortForDepth(list, xExtent, yExtent));
}

// ---- light show ----

LightShow::Grid ItemObjectLayer::lightGrid() {
    Global* hub = Global::instance();
    // Read from the hub at every call, so the light show is always given the current map size.
    return {hub->mapColumns, hub->mapColumns, hub->mapRows};
}

void ItemObjectLayer::switchAnimationState() {
    m_lights.switchState(lightGrid(), [this] { setNormalAnimationFlag(); });
}

void ItemObjectLayer::setAnimation() { m_lights.advancePatterns(lightGrid()); }

void ItemObjectLayer::setMoveTypeWithX() { m_lights.advanceBand(lightGrid()); }

void ItemObjectLayer::setMoveTypeWithY() { m_lights.advanceWave(lightGrid()); }

// Flags every dance item, whatever its code or state. ItemObject::update then plays the effect
// once.
void ItemObjectLayer::setNormalAnimationFlag() {
    for (ItemObject* item : items())
        if (item->type == BuildConfig::TYPE_DANCE) item->idleEffectPending = true;
}

void ItemObjectLayer::tick(float) {
    // The light show is given the grid, a way to flag the idle effect, and a function that passes
    // its pattern to the floors.
    m_lights.tick(
        lightGrid(), [this] { setNormalAnimationFlag(); },
        [this](const LightShow& show) {
            for (ItemObject* item : items()) {
                // Only placed "wc" floors show the lights; one that is floating or stored is
                // skipped.
                if (item->state != 1 || item->type != BuildConfig::TYPE_DANCE || !startsWith(item->code, "wc"))
                    continue;
                // The state decides which data is valid for the floor: in a pause only the flagged
                // idle effect may play, the two band states use one value per column, and all
                // other states use the full grid of cells.
                if (show.state() == LightShow::kPause) item->update(0);
                else if (show.state() == LightShow::kBandForward || show.state() == LightShow::kBandBack)
                    item->updateAnimations(show.band());
                else item->updateAnimationsWithY(show.cells());
            }
        });
}

// Counts the items on the layer that matter for a type. For the dance type only "wc" codes count
// and for the sound type only "dj" codes, so two "wc" floors and one other dance item give 2.
int ItemObjectLayer::getItemObjectCountByType(const std::string& type) const {
    int n = 0;
    for (ItemObject* item : items()) {
        if (item->type != type) continue;
        // A new purchase still floating is not owned yet and does not count. A saved item that is
        // floating while being moved does.
        if (item->id == Building::kUnsavedId && item->state == 0) continue;
        if (type == BuildConfig::TYPE_DANCE && !startsWith(item->code, "wc")) continue;
        if (type == BuildConfig::TYPE_SOUND && !startsWith(item->code, "dj")) continue;
        ++n;
    }
    return n;
}
