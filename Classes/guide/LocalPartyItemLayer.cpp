// What stands on the local party's map, and the timers that bring the room alive.
#include "guide/LocalPartyItemLayer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "club/Building.h"
#include "club/GameMap.h"
#include "club/PickUpItem.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "guide/LocalPartyItemObject.h"
#include "guide/LocalPartyRoleNode.h"
#include "guide/RoleSettingValue.h"
#include "net/ReplyValues.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// The key under which updateMapInfo stores a furniture id and checkChair looks it up: tile (3, 12)
// gives "3,12". Both must build it here, or lookups miss.
std::string tileKey(int x, int y) {
    char key[32];
    std::snprintf(key, sizeof key, "%d,%d", x, y);
    return key;
}

// Both conditions count: a dance-type piece whose code doesn't start with "wc" is not floor, and
// figures can't walk on it. A null building is not floor either.
bool isDanceFloor(const Building* build) {
    return build && build->config.type == BuildConfig::TYPE_DANCE && build->code.compare(0, 2, "wc") == 0;
}

// The room's tile map registers itself as the live map when the map layer reads it.
GameMap* liveMap() { return GlobalRegistry::get()->gameMap; }

// Tiles with a larger x + y are drawn in front, and on the same diagonal the larger y wins: (3, 5)
// gives 805 and (5, 3) gives 803. Furniture in initBuilding uses the same order, written as x *
// 100 + y * 101, so figures and furniture sort against each other. A change here must be made
// there too.
int depthOf(const engine::Point& tile) { return static_cast<int>((tile.x + tile.y) * 100 + tile.y); }

}  // namespace

LocalPartyItemLayer::LocalPartyItemLayer()
    : m_tiles(engine::Dictionary::create()), m_guests(engine::Array::create()), m_pickUps(engine::Array::create()) {}

// The layer registered itself in init. Without this the centre would go on notifying a deleted
// layer.
LocalPartyItemLayer::~LocalPartyItemLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

LocalPartyItemLayer* LocalPartyItemLayer::create(engine::Array* builds) {
    auto* layer = new LocalPartyItemLayer();
    if (!layer->init(builds)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LocalPartyItemLayer::init(engine::Array* builds) {
    if (!engine::Layer::init()) return false;
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(LocalPartyItemLayer::messageRecvSellDrinkOk),
        SharedNotifications::kMessagePartyDrinkSellOk, nullptr);
    setTouchEnabled(true);
    // A fresh table, made before initBuilding because updateMapInfo fills it with the furniture
    // ids.
    m_tiles = engine::Dictionary::create();
    initAnimationInfo();
    initBuilding(builds);
    initRole();
    schedule(schedule_selector(LocalPartyItemLayer::checkRoleDance), kDanceSeconds);
    return true;
}

// ---- furniture ----

void LocalPartyItemLayer::initBuilding(engine::Array* builds) {
    if (builds)
        for (engine::Ref* object : *builds) {
            auto* build = dynamic_cast<Building*>(object);
            if (!build) continue;
            // Entries that are not buildings were skipped above. Each remaining one gets a display
            // object and its tiles marked, and the building's id becomes the item id that
            // getItemBuilding searches for.
            LocalPartyItemObject* item = LocalPartyItemObject::create(build);
            updateMapInfo(build);
            item->setItemId(build->id);
            const engine::Point tile(static_cast<float>(build->x), static_cast<float>(build->y));
            item->setPosition(RoleSettingValue::shareValue()->reviseItemPosition(tile));
            // Dance-floor pieces lie under everything else.
            const int z = build->code.compare(0, 2, "wc") == 0 ? build->x + build->y : build->x * 100 + build->y * 101;
            addChild(item, z);
        }
    // The light timer starts even when there is no furniture.
    schedule(schedule_selector(LocalPartyItemLayer::update), kLightSeconds);
}

// Marks the tiles a piece covers, in two places: m_tiles says which piece stands on a tile, the
// live map's floor grid says whether figures may walk there. The building's x and y are the corner
// with the highest coordinates, and the piece extends towards lower ones. A 2 x 1 piece at (5, 7)
// covers (5, 7) and (4, 7).
void LocalPartyItemLayer::updateMapInfo(Building* build) {
    if (!build) return;
    const int mark = isDanceFloor(build) ? GameMap::kFloorWalkableFurniture : GameMap::kFloorFurniture;
    int width = build->config.width, height = build->config.height;
    // Direction 1 swaps the sides, so that same 2 x 1 piece covers (5, 7) and (5, 6).
    if (build->dire == 1) std::swap(width, height);
    GameMap* map = liveMap();
    char id[16];
    std::snprintf(id, sizeof id, "%d", build->id);
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) {
            const int x = build->x - i, y = build->y - j;
            // Wall pieces get no id entry, so a tap on their tiles never finds them, but their
            // tiles are still marked in the grid below. Where pieces overlap, the later one in the
            // list replaces the earlier id.
            if (build->config.onwall != 1) m_tiles->setObject(engine::String::create(id), tileKey(x, y));
            // Negative values are ruled out before the casts, because as std::size_t they would
            // become huge indices. A piece reaching over the edge still marks its tiles inside the
            // grid.
            if (!map || x < 0 || y < 0 || static_cast<std::size_t>(x) >= map->floorGrid.size() ||
                static_cast<std::size_t>(y) >= map->floorGrid[static_cast<std::size_t>(x)].size())
                continue;
            map->floorGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = mark;
        }
}

int LocalPartyItemLayer::gridValue(int x, int y) const {
    const GameMap* map = liveMap();
    // With no live map every tile counts as blocked, so isCanMove refuses all moves.
    return map ? map->floorValue(x, y) : GameMap::kFloorFurniture;
}

// Searches the children one by one and returns the first match, or null. Callers have to handle
// null, since an id may belong to no piece in the room.
LocalPartyItemObject* LocalPartyItemLayer::getItemBuilding(int id) const {
    for (engine::Node* child : getChildren())
        if (auto* item = dynamic_cast<LocalPartyItemObject*>(child); item && item->getItemId() == id) return item;
    return nullptr;
}

// ---- figures ----

void LocalPartyItemLayer::initRole() {
    // The player's own figure is set up before it joins the layer. m_own stays null until this
    // runs, which is why checkChair and pickUpItem test it.
    m_own = LocalPartyRoleNode::createWith(kOwnFigure);
    m_own->setOwn(true);
    m_own->setGuanQuan();
    m_own->setRoleName(kOwnName);
    m_own->setRoleNodePoint(engine::Point(0, 1));
    m_own->setTag(kOwnTag);
    m_own->setRoleDirection(1);
    addChild(m_own, 0, kOwnTag);
}

void LocalPartyItemLayer::addOtherRole(engine::Array* players) {
    // The guests are gathered in a new list that replaces m_guests only when complete. Wandering
    // starts after that, because actionMoveRole draws from m_guests.
    engine::RefPtr<engine::Array> guests(engine::Array::create());
    if (players)
        for (engine::Ref* object : *players) {
            auto* player = dynamic_cast<PartyPlayerObject*>(object);
            if (!player) continue;
            LocalPartyRoleNode* guest = LocalPartyRoleNode::createWith(player->attire);
            guest->setRoleNodePoint(player->position);
            guest->setRoleName(player->name);
            guest->setTag(player->uid);
            guest->setRoleDirection(1);
            addChild(guest, depthOf(player->position), player->uid);
            // For a seated guest, "it" is the id of a piece of furniture, so the furniture must
            // already be on the layer. If no piece has that id, the guest gets a null item and is
            // not sat down.
            if (player->op == PartyPlayerObject::kSeated && player->it > 0) {
                LocalPartyItemObject* chair = getItemBuilding(player->it);
                guest->setItemObject(chair);
                if (chair) guest->actionSitDownNode(chair);
            }
            guests->addObject(guest);
        }
    m_guests = guests;
    actionMoveRole();
}

bool LocalPartyItemLayer::isCanMove(const engine::Point& tile) const {
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    const RoleSettingValue* geometry = RoleSettingValue::shareValue();
    // A tile must lie inside the room before the grid is asked. Dance floor carries its own mark,
    // so it passes the test below, while other furniture blocks. Figures standing on a tile are
    // not considered.
    if (y < 0 || y >= geometry->getYExtent() || x < 0 || x >= geometry->getXExtent()) return false;
    return gridValue(x, y) != GameMap::kFloorFurniture;
}

void LocalPartyItemLayer::actionMoveRole() {
    const RoleSettingValue* geometry = RoleSettingValue::shareValue();
    // With no guests the range would be 0 to -1, so the draw is skipped, but the timer below still
    // goes on.
    if (m_guests->count() > 0) {
        const int index = GlobalFormat::random(0, static_cast<int>(m_guests->count()) - 1);
        const int x = GlobalFormat::random(0, geometry->getXExtent() - 1);
        const int y = GlobalFormat::random(0, geometry->getYExtent() - 1);
        auto* guest = dynamic_cast<LocalPartyRoleNode*>(m_guests->objectAtIndex(static_cast<std::size_t>(index)));
        const engine::Point tile(static_cast<float>(x), static_cast<float>(y));
        // One guest and one tile are drawn each round. If the tile is blocked or the guest is
        // seated, nobody is sent off in this round.
        if (guest && isCanMove(tile) && !guest->isSeated()) guest->moveToPoint(tile);
    }
    // The method queues itself again after kWanderSeconds, so one call keeps the room wandering.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kWanderSeconds), engine::CallFunc::create([this] { actionMoveRole(); })}));
}

// Finds a tile to send a seated guest to. It overwrites tile with each candidate, so after false
// the value is a rejected one and must not be used.
bool LocalPartyItemLayer::freeTileFor(const LocalPartyRoleNode* guest, engine::Point& tile) const {
    const RoleSettingValue* geometry = RoleSettingValue::shareValue();
    const engine::Point here = guest->getRoleNodePoint();
    // Its own tile or its last goal would not get it up.
    auto usable = [&](const engine::Point& t) { return isCanMove(t) && t != here && t != guest->getTargetTile(); };
    // Random draws come first so that guests spread over the room.
    for (int draw = 0; draw < kFreeTileDraws; ++draw) {
        const int x = GlobalFormat::random(0, geometry->getXExtent() - 1);
        const int y = GlobalFormat::random(0, geometry->getYExtent() - 1);
        tile = engine::Point(static_cast<float>(x), static_cast<float>(y));
        if (usable(tile)) return true;
    }
    // If the draws all miss, a full scan finds a usable tile whenever one exists, taking the
    // lowest x first and then the lowest y. False therefore means the room has none for this
    // guest.
    for (int x = 0; x < geometry->getXExtent(); ++x)
        for (int y = 0; y < geometry->getYExtent(); ++y) {
            tile = engine::Point(static_cast<float>(x), static_cast<float>(y));
            if (usable(tile)) return true;
        }
    return false;
}

// Gets the seated guests up by sending each to a tile of its own choosing. A guest without a
// usable tile stays seated. Tiles are not reserved, so two guests may get the same one.
void LocalPartyItemLayer::sitdownToMoveon() {
    for (engine::Ref* object : *m_guests) {
        auto* guest = dynamic_cast<LocalPartyRoleNode*>(object);
        if (!guest || !guest->isSeated()) continue;
        engine::Point tile;
        if (freeTileFor(guest, tile)) guest->moveToPoint(tile);
    }
}

// Runs every kDanceSeconds over all figures, the player's own included. One that stands still on
// dance floor starts to dance, while one only crossing it is left to walk on.
void LocalPartyItemLayer::checkRoleDance(float) {
    for (engine::Node* child : getChildren()) {
        auto* role = dynamic_cast<LocalPartyRoleNode*>(child);
        if (!role) continue;
        const engine::Point tile = role->getRoleNodePoint();
        if (gridValue(static_cast<int>(tile.x), static_cast<int>(tile.y)) == GameMap::kFloorWalkableFurniture &&
            !role->isMoving())
            role->roleToDance();
    }
}

void LocalPartyItemLayer::checkChair(const engine::Point& tile) {
    // A tile with no entry gives id 0 for the search. A null chair, or a piece that is not a
    // chair, then ends the call.
    const auto* id = dynamic_cast<const engine::String*>(
        m_tiles->objectForKey(tileKey(static_cast<int>(tile.x), static_cast<int>(tile.y))));
    LocalPartyItemObject* chair = getItemBuilding(id ? std::atoi(id->getString().c_str()) : 0);
    const Building* build = chair ? chair->getItemBuild() : nullptr;
    if (!build || build->config.type != BuildConfig::TYPE_CHAIR || !m_own) return;
    // The figure approaches from a neighbouring tile, because the chair's own tile is marked as
    // blocked. For a chair at (6, 4) these are (6, 5) and (7, 4). Both lie outside the piece,
    // which extends only towards lower coordinates.
    const engine::Point below(static_cast<float>(build->x), static_cast<float>(build->y + 1));
    const engine::Point right(static_cast<float>(build->x + 1), static_cast<float>(build->y));
    if (isCanMove(below)) m_own->moveToChair(below, chair);
    if (isCanMove(right)) m_own->moveToChair(right, chair);
}

// ---- drinks and pick-ups ----

void LocalPartyItemLayer::addDrink(engine::Array* drinks) {
    if (!drinks) return;
    for (engine::Ref* object : *drinks) {
        const auto* drink = dynamic_cast<const engine::Dictionary*>(object);
        if (!drink) continue;
        // Each drink goes to the first bar counter that has no drink button yet, in child order.
        // The break keeps one drink from filling several counters, and a drink that finds no free
        // counter is left out.
        for (engine::Node* child : getChildren()) {
            auto* counter = dynamic_cast<LocalPartyItemObject*>(child);
            const Building* build = counter ? counter->getItemBuild() : nullptr;
            if (!build || build->config.type != BuildConfig::TYPE_BAR || counter->hasDrinkButton()) continue;
            counter->addDrinkButton(ReplyValues::text(drink, "code"), ReplyValues::integer(drink, "lvl"));
            break;
        }
    }
}

void LocalPartyItemLayer::setPickUpItemArr(engine::Array* codes) {
    // Null becomes an empty list, so m_pickUps can always be walked.
    m_pickUps = codes ? codes : engine::Array::create();
}

// The notice's object is ignored: what drops is the list set beforehand by setPickUpItemArr. The
// list is not emptied here.
void LocalPartyItemLayer::messageRecvSellDrinkOk(engine::Ref*) { pickUpItem(m_pickUps.get()); }

void LocalPartyItemLayer::pickUpItem(engine::Array* codes) {
    if (!codes || !m_own) return;
    int offset = 0;
    for (engine::Ref* object : *codes) {
        const auto* code = dynamic_cast<const engine::String*>(object);
        if (!code) continue;
        const ItemConfig* row = ConfigLogic::create()->getItemConfig(code->getString());
        // The picture is named after the item's skin. A code without a config row uses the code
        // itself as the name.
        PickUpItem* pickUp = PickUpItem::createWithItem((row ? row->skin : code->getString()) + ".png");
        if (!pickUp) continue;
        pickUp->setKind(PickUpItem::kStarExperience);
        const engine::Point at = m_own->getPosition();
        // The pick-ups land in a row that starts 40 to the left of the player's figure. If the
        // scaled step is 60 and the figure stands at x 200, they go to 160, 220 and 280.
        pickUp->actionMoveTo(engine::Point(at.x - 40 + static_cast<float>(offset), at.y));
        addChild(pickUp, kPickUpZ);
        // Moved on only after a pick-up was added, so skipped codes leave no gap in the row.
        offset = static_cast<int>(static_cast<float>(offset) + RetinaTools::ResolutionScale(60));
    }
}

// ---- touches ----

void LocalPartyItemLayer::ccTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    // Only the first touch is remembered, and ccTouchesEnded compares its end point with this one.
    if (!touches.empty()) m_touchStart = touches[0]->getLocationInView();
}

void LocalPartyItemLayer::ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) {
    if (touches.empty()) return;
    engine::Touch* touch = touches[0];
    const engine::Point end = touch->getLocationInView();
    // A touch that moved further than kDragPoints along either axis is a drag and collects
    // nothing. The difference is cut to whole points first, so exactly kDragPoints still counts as
    // a tap.
    if (std::abs(static_cast<int>(m_touchStart.x - end.x)) > kDragPoints ||
        std::abs(static_cast<int>(m_touchStart.y - end.y)) > kDragPoints)
        return;
    // The pick-ups are gathered before any of them gets the touch, since handling it may change
    // the layer's children during the walk. The references keep each one alive until the loop
    // ends.
    std::vector<engine::RefPtr<PickUpItem>> pickUps;
    for (engine::Node* child : getChildren())
        if (auto* pickUp = dynamic_cast<PickUpItem*>(child)) pickUps.emplace_back(pickUp);
    // Every pick-up is offered the touch, which is passed on as a beginning touch although it has
    // just ended.
    for (const auto& pickUp : pickUps) pickUp->ccTouchesBegan(touch, event);
}

// ---- dance-floor lights ----

LightShow::Grid LocalPartyItemLayer::lightGrid() const {
    // Built from the shared room geometry on each call, so every light tick works with the current
    // extents.
    const RoleSettingValue* geometry = RoleSettingValue::shareValue();
    return LightShow::Grid{geometry->getXExtent(), static_cast<int>(geometry->getMapLayerSize().width),
                           static_cast<int>(geometry->getMapLayerSize().height)};
}

void LocalPartyItemLayer::initAnimationInfo() { m_lights.fitCells(lightGrid()); }

void LocalPartyItemLayer::setNormalAnimationFlag() {
    // Covers every dance-type piece, including those whose code does not start with "wc". Items
    // without a building are passed over.
    for (engine::Node* child : getChildren())
        if (auto* item = dynamic_cast<LocalPartyItemObject*>(child))
            if (item->getItemBuild() && item->getItemBuild()->config.type == BuildConfig::TYPE_DANCE)
                item->setEffectPending();
}

void LocalPartyItemLayer::update(float) {
    // The show calls back into the layer: the first function marks the dance pieces' effect as
    // pending, the second hands the show's current state to the floor pieces.
    m_lights.tick(
        lightGrid(), [this] { setNormalAnimationFlag(); },
        [this](const LightShow& show) {
            for (engine::Node* child : getChildren()) {
                auto* piece = dynamic_cast<LocalPartyItemObject*>(child);
                const Building* build = piece ? piece->getItemBuild() : nullptr;
                if (!build || build->config.type != BuildConfig::TYPE_DANCE) continue;
                // A dance piece of another kind ends the visit for the pieces after it.
                if (!isDanceFloor(build)) return;
                // The state decides what a piece receives: a plain update during a pause, the band
                // while a band runs forward or back, and the cells in every other state. A state
                // added to LightShow would fall into that last case.
                if (show.state() == LightShow::kPause) piece->update(0);
                else if (show.state() == LightShow::kBandForward || show.state() == LightShow::kBandBack)
                    piece->updateAnimations(show.band());
                else piece->updateAnimationsWithY(show.cells());
            }
        });
}
