// The party room's item layer: furniture, the walking grid, the avatars, taps, pick-ups and drink buttons.
#include "party/PartyItemLayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "club/Bar.h"
#include "club/Building.h"
#include "club/GameMap.h"
#include "club/PickUpItem.h"
#include "club/TmpNode.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/Player.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "net/ReplyValues.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyNotifications.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyRole.h"
#include "party/PartySceneLayer.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/util/TileGeometry.h"
#include "shell/widgets/HintArrow.h"

namespace {

// The key of a tile in m_tiles. updateMapInfo writes with it and furnitureAt reads with it, so
// both depend on the same form. The comma keeps tiles apart: (1, 12) gives "1,12" and (11, 2)
// gives "11,2".
std::string tileKey(int x, int y) {
    char key[32];
    std::snprintf(key, sizeof key, "%d,%d", x, y);
    return key;
}

const GameMap* roomMap() {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? map->getGameMap() : nullptr;
}

// The map's tile size in the scaled units the layer works in; without a map both sides start from
// an empty size.
engine::Size tileSize(const GameMap* map) {
    const engine::Size tile = map ? map->getTileSize() : engine::Size();
    return engine::Size(RetinaTools::ResolutionScale(tile.width), RetinaTools::ResolutionScale(tile.height));
}

// The title by charm: each bound exclusive below, inclusive above.
int titleOfCharm(int charm) {
    // Tested from the highest bound down, so the first hit decides: 8000 fails the first three
    // tests and gives 3, while 8001 gives 4.
    if (charm > 15000) return 6;
    if (charm > 11000) return 5;
    if (charm > 8000) return 4;
    if (charm > 4500) return 3;
    if (charm > 2500) return 2;
    if (charm > 1000) return 1;
    return 0;
}

// Looks at the code alone, not at the type, so callers who need dance furniture check the type
// too. A code shorter than two letters simply does not match.
bool isDanceTile(const Building* build) { return build->code.compare(0, 2, "wc") == 0; }

}  // namespace

// The containers exist from the start, so a tile or counter can be looked up before initBuilding
// has run.
PartyItemLayer::PartyItemLayer()
    : m_tiles(engine::Dictionary::create()),
      m_builds(engine::Array::create()),
      m_barCounters(engine::Dictionary::create()) {}

// Takes back the observers added in init, so no notification reaches a layer that is gone.
PartyItemLayer::~PartyItemLayer() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

PartyItemLayer* PartyItemLayer::create() { return engine::createAutoreleased<PartyItemLayer>(); }

bool PartyItemLayer::init() {
    if (!engine::Layer::init()) return false;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(PartyItemLayer::select_target), PartyNotifications::kPartySelectTarget,
                        nullptr);
    center->addObserver(this, callfuncO_selector(PartyItemLayer::messageRecvSellDrinkOk),
                        SharedNotifications::kMessagePartyDrinkSellOk, nullptr);
    center->addObserver(this, callfuncO_selector(PartyItemLayer::messageRecvCancel),
                        PartyNotifications::kMessagPartyDrinkCancel, nullptr);
    setTouchEnabled(true);
    // The light show moves at this fixed interval, not with every frame.
    schedule(schedule_selector(PartyItemLayer::update), kTickSeconds);
    m_roleMenuOpen = false;
    return true;
}

void PartyItemLayer::update(float) {
    // The band sweeps the club's rows; the wave covers the room's tile map.
    PartyMapLayer* map = PartyMapLayer::myLayer();
    const Bar* bar = map ? map->getBar() : nullptr;
    const GameMap* tiles = map ? map->getGameMap() : nullptr;
    // Without a bar or a map there is no grid to light, so the tick is left out and the show stays
    // where it was.
    if (!bar || !tiles) return;
    const LightShow::Grid grid{bar->row, static_cast<int>(tiles->getMapSize().width),
                               static_cast<int>(tiles->getMapSize().height)};
    // Hands the dance tiles to a callback in the order of pieces(). Furniture of other types is
    // skipped, and a callback that returns false ends the pass.
    auto danceFloor = [this](const std::function<bool(PartyItemObject*)>& each) {
        // A copy: a piece's own update may change the children.
        const std::vector<PartyItemObject*> all = pieces();
        for (PartyItemObject* piece : all) {
            Building* build = piece->getItemBuild();
            if (!build || build->config.type != BuildConfig::TYPE_DANCE) continue;
            // A dance piece of another kind ends the pass for the pieces after it.
            if (!isDanceTile(build) || !each(piece)) return;
        }
    };
    m_lights.tick(
        grid,
        [&] {
            danceFloor([](PartyItemObject* piece) {
                piece->setPlayEffect();
                return true;
            });
        },
        [&](const LightShow& show) {
            // The state chooses how a tile changes: a pause runs its plain update, the band states
            // pass the band's place, and whatever remains passes the lit cells.
            danceFloor([&show](PartyItemObject* piece) {
                if (show.state() == LightShow::kPause) piece->update(0);
                else if (show.state() == LightShow::kBandForward || show.state() == LightShow::kBandBack)
                    piece->updateAnimations(show.band());
                else piece->updateAnimationsWithY(show.cells());
                return true;
            });
        });
}

// The list is built on the first call after a change and then reused by the ticks. It holds plain
// pointers, so it must be forgotten whenever a piece is added, removed or reordered; the overrides
// below see to that. A later rebuild overwrites the vector behind the returned reference.
const std::vector<PartyItemObject*>& PartyItemLayer::pieces() {
    if (!m_piecesKnown) {
        m_pieces.clear();
        for (engine::Node* child : getChildren())
            if (auto* piece = dynamic_cast<PartyItemObject*>(child)) m_pieces.push_back(piece);
        m_piecesKnown = true;
    }
    return m_pieces;
}

// A piece's place among the pieces follows its own (z, arrival) only, which these change. The list is
// forgotten after the change, as enter and exit handlers run inside it.
void PartyItemLayer::addChild(engine::Node* child, int zOrder, int tag) {
    // Children of other types leave the list valid, so they cost no rebuild.
    const bool piece = dynamic_cast<PartyItemObject*>(child) != nullptr;
    engine::Layer::addChild(child, zOrder, tag);
    if (piece) m_piecesKnown = false;
}

void PartyItemLayer::removeChild(engine::Node* child, bool cleanup) {
    const bool piece = dynamic_cast<PartyItemObject*>(child) != nullptr;
    engine::Layer::removeChild(child, cleanup);  // may destroy the child
    if (piece) m_piecesKnown = false;
}

void PartyItemLayer::removeAllChildrenWithCleanup(bool cleanup) {
    engine::Layer::removeAllChildrenWithCleanup(cleanup);
    // No child is asked for its type here, since none remains and the list is out of date in any
    // case.
    m_piecesKnown = false;
}

void PartyItemLayer::reorderChild(engine::Node* child, int zOrder) {
    const bool piece = dynamic_cast<PartyItemObject*>(child) != nullptr;
    engine::Layer::reorderChild(child, zOrder);
    if (piece) m_piecesKnown = false;
}

// Gives the z order, where a higher number is drawn later. Dance tiles and "zs_s21" get small
// numbers and so lie beneath the furniture: at (5, 7) they get 12, another piece 1207. The
// slightly greater weight of y separates tiles on one diagonal: (6, 6) gives 1206.
int PartyItemLayer::depthOf(const Building* build) {
    if (isDanceTile(build) || build->code == "zs_s21") return build->x + build->y;
    return build->x * 100 + build->y * 101;
}

// Places the furniture, notes the bar counters and then adds the player's own avatar. A null array
// stands for a room without furniture, and the avatar is added all the same.
void PartyItemLayer::initBuilding(engine::Array* builds) {
    m_builds = builds ? builds : engine::Array::create();
    m_barCounters = engine::Dictionary::create();
    const Bar* bar = PartyMapLayer::myLayer() ? PartyMapLayer::myLayer()->getBar() : nullptr;
    int counters = 0;
    for (engine::Ref* object : *m_builds) {
        auto* build = dynamic_cast<Building*>(object);
        if (!build) continue;
        // x is held against the rows and y against the columns: with 10 rows, x = 9 is inside and
        // 10 is not. Without a bar nothing can be checked, so every piece is left out.
        if (!bar || build->x < 0 || build->y < 0 || build->x >= bar->row || build->y >= bar->col) {
            engine::log(engine::LogLevel::Warn,
                        "party room: furniture %d (%s) at %d,%d lies outside the room, left out", build->id,
                        build->code.c_str(), build->x, build->y);
            continue;
        }
        PartyItemObject* item = PartyItemObject::create(build);
        if (!item) continue;
        // This waits until the piece exists, so furniture that could not be created blocks no
        // tiles.
        updateMapInfo(build);
        item->setPosition(
            reviseItemPosition(engine::Point(static_cast<float>(build->x), static_cast<float>(build->y))));
        // The first three bar counters get the keys 0, 1 and 2 in the order of the array; addDrink
        // and startDrinkCoolDown rely on these keys.
        if (counters < 3 && build->config.type == BuildConfig::TYPE_BAR) m_barCounters->setObject(item, counters++);
        addChild(item, depthOf(build), build->id);
    }

    const Player& own = GlobalPlayers::get()->ownPlayer;
    Player record;
    record.id = own.id;
    record.attire = own.attire;
    record.nickname = own.nickname;
    record.vip = own.vip;
    // The own title is worked out from charm here; for other guests newAddOtherRole takes the
    // finished level from the member record.
    record.titleLevel = titleOfCharm(own.res.charm);
    m_ownRole = PartyRole::create(record);
    if (m_ownRole) {
        addChild(m_ownRole, m_ownRole->getZOrder(), own.id);
        // getRoleById looks only in this dictionary, so an avatar missing from it gets no
        // messages, voices or moves.
        if (PartyMapLayer* map = PartyMapLayer::myLayer()) map->getRoles()->setObject(m_ownRole, own.id);
    }
}

// Records a piece's footprint twice: m_tiles tells which furniture stands on a tile, and floorGrid
// tells the map what kind of floor it is.
void PartyItemLayer::updateMapInfo(Building* build) {
    if (!build) return;
    int value = GameMap::kFloorFurniture;
    if (build->config.type == BuildConfig::TYPE_DANCE && isDanceTile(build)) value = GameMap::kFloorWalkableFurniture;
    // Comes after the dance test so that the entrance value wins.
    if (build->code == "zs_s21") value = GameMap::kFloorEntrance;
    int first = build->config.width, second = build->config.height;
    // A piece with dire 1 is turned, so its width and height change places.
    if (build->dire == 1) std::swap(first, second);
    PartyMapLayer* layer = PartyMapLayer::myLayer();
    GameMap* map = layer ? layer->getGameMap() : nullptr;
    for (int i = 0; i < first; ++i) {
        for (int j = 0; j < second; ++j) {
            // The piece's own tile is the highest corner and the footprint runs towards lower
            // numbers. Width 2 and height 1 at (5, 7) cover (5, 7) and (4, 7); turned, they cover
            // (5, 7) and (5, 6).
            const int x = build->x - i, y = build->y - j;
            // Wall pieces stay out of this index, so furnitureAt does not find them, yet they
            // still mark the floor below.
            if (build->config.onwall != 1) m_tiles->setObject(build, tileKey(x, y));
            // A footprint may reach past the grid. The signs are tested before the casts, as a
            // negative number would turn into a huge index.
            if (!map || x < 0 || y < 0 || static_cast<std::size_t>(x) >= map->floorGrid.size() ||
                static_cast<std::size_t>(y) >= map->floorGrid[static_cast<std::size_t>(x)].size())
                continue;
            map->floorGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = value;
        }
    }
}

// Null for a tile without furniture. Where footprints overlap, the piece recorded last is the one
// found.
Building* PartyItemLayer::furnitureAt(int x, int y) const {
    return dynamic_cast<Building*>(m_tiles->objectForKey(tileKey(x, y)));
}

// The room's map in its own geometry; tiles stand on their bottom corner.
TileGeometry PartyItemLayer::geometry() {
    // Worked out afresh on each call, so it follows the map's present position and size.
    const GameMap* map = roomMap();
    if (!map) return TileGeometry();
    return TileGeometry(tileSize(map), map->getPosition(), map->boundingBox(), map->getMapSize().height);
}

engine::Point PartyItemLayer::reviseItemPosition(const engine::Point& tile) { return geometry().bottomOf(tile); }

engine::Point PartyItemLayer::getTiled(const engine::Point& p) { return geometry().tileAt(p); }

// ---- avatars ----

PartyRole* PartyItemLayer::getRoleById(int uid) const {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    return map ? dynamic_cast<PartyRole*>(map->getRoles()->objectForKey(uid)) : nullptr;
}

// Goes by type and building id, not by tag, because avatars in the same list of children are
// tagged with player ids.
PartyItemObject* PartyItemLayer::getItemById(int furnitureId) const {
    for (engine::Node* child : getChildren())
        if (auto* item = dynamic_cast<PartyItemObject*>(child);
            item && item->getItemBuild() && item->getItemBuild()->id == furnitureId)
            return item;
    return nullptr;
}

void PartyItemLayer::addOtherRole(engine::Array* members) {
    if (!members) return;
    // initBuilding has already made the player's own avatar, so a member list that includes the
    // player must not add a second one.
    const int own = GlobalPlayers::get()->ownPlayer.id;
    for (engine::Ref* object : *members)
        if (auto* member = dynamic_cast<PartyPlayerObject*>(object); member && member->uid != own)
            newAddOtherRole(member);
}

void PartyItemLayer::newAddOtherRole(PartyPlayerObject* m) {
    if (!m) return;
    // A guest already in the room keeps the avatar; only its connection state is renewed.
    if (PartyRole* known = getRoleById(m->uid)) return known->restConntion();
    Player record;
    record.id = m->uid;
    record.nickname = m->name;
    record.attire = m->attire;
    record.vip = m->vip;
    record.titleLevel = m->cl;
    PartyRole* role = PartyRole::create(record);
    if (!role) return;
    // The same scale as depthOf, so avatars and furniture sort together: at (5, 7) both get 1207.
    addChild(role, static_cast<int>((m->position.x + m->position.y) * 100 + m->position.y), m->uid);
    // A zero in either coordinate counts as no known place, and the avatar stays where it was
    // created.
    if (m->position.x != 0 && m->position.y != 0) role->setRolePoint(m->position);
    if (PartyMapLayer* map = PartyMapLayer::myLayer()) map->getRoles()->setObject(role, m->uid);
    role->moveEnd();
    // Must follow the entry in the roles, since sitdownToChair finds the avatar there by its id.
    if (m->op == PartyPlayerObject::kSeated && m->it > 0) sitdownToChair(m->it, m->uid, m->pl);
}

void PartyItemLayer::removeOtherRole(int uid) {
    // The player's own avatar leaves only with the room.
    if (uid == GlobalPlayers::get()->ownPlayer.id) return;
    PartyRole* role = getRoleById(uid);
    if (!role) return;
    // Leaving may drop the avatar's other references; this one holds it through both calls.
    engine::RefPtr<PartyRole> keep(role);
    // A seated guest has to get up before walking out.
    if (role->getState() == PartyRole::kSeated) role->moveToUp();
    role->moveToHome();
}

void PartyItemLayer::moveOtherRole(engine::Dictionary* move) {
    const int uid = ReplyValues::integer(move, "fromuid");
    const engine::Point tile(static_cast<float>(ReplyValues::integer(move, "x")),
                             static_cast<float>(ReplyValues::integer(move, "y")));
    // A guest's reported move passes through the same checks as a tap; a move of somebody who is
    // not here is ignored.
    if (PartyRole* role = getRoleById(uid)) roleMove(role, tile);
}

void PartyItemLayer::sitdownToChair(int furnitureId, int uid, int seat) {
    PartyItemObject* furniture = getItemById(furnitureId);
    PartyRole* role = getRoleById(uid);
    // Nobody sits down unless both the furniture and the avatar are found, so a stale id changes
    // nothing.
    if (!furniture || !role) return;
    role->setSeatFurniture(furniture);
    role->moveToSite(furniture, seat);
}

// Starts a walk for a tap or a reported move. A chair sends a standing avatar to a free tile
// beside it, and anything else is an ordinary walk. The state, the seat and the last target are
// set before moveToPoint, so they are in place when the walk begins.
void PartyItemLayer::roleMove(PartyRole* role, const engine::Point& t) {
    if (!role) return;
    engine::RefPtr<PartyRole> keep(role);
    PartySceneLayer* room = PartySceneLayer::getLayer();
    const Building* f = furnitureAt(static_cast<int>(t.x), static_cast<int>(t.y));
    if (f && f->config.type == BuildConfig::TYPE_CHAIR && role->getState() != PartyRole::kSeated) {
        // The chair's own tile is not the goal: for a chair at (4, 6) the tiles (5, 6) and (4, 7)
        // are tried in this order. If neither can be reached, the code below treats the tap as an
        // ordinary walk.
        for (const engine::Point s : {engine::Point(static_cast<float>(f->x + 1), static_cast<float>(f->y)),
                                      engine::Point(static_cast<float>(f->x), static_cast<float>(f->y + 1))}) {
            if (!role->isCanMoveTo(s)) continue;
            // Only the own avatar's moves are sent; a move reported for another guest must not be
            // sent back to the room.
            if (role->isSelf() && room) room->sendMove(s);
            role->setState(PartyRole::kWalkingToSeat);
            // Forgetting the last target lets a later tap on that same tile count as a new walk.
            role->setLastWalkTarget(std::nullopt);
            role->setSeatFurniture(dynamic_cast<PartyItemObject*>(getChildByTag(f->id)));
            role->moveToPoint(s);
            return;
        }
    }
    // A repeat of this avatar's own last walk; another guest's walk to the same tile is never dropped.
    if (role->getLastWalkTarget() == t) return;
    // A tile out of reach changes nothing: a seated avatar stays seated and the last target is
    // kept.
    if (!role->isCanMoveTo(t)) return;
    if (role->getState() == PartyRole::kSeated) role->moveToUp();
    role->setState(PartyRole::kStanding);
    if (role->isSelf() && room) room->sendMove(t);
    role->setLastWalkTarget(t);
    role->moveToPoint(t);
}

void PartyItemLayer::addMsgToRole(const std::string& text, int uid, int kind) {
    if (PartyRole* role = getRoleById(uid)) role->addMessage(text, kind);
}

void PartyItemLayer::addVoiceToRole(const std::string& file, int uid, float seconds, bool isPublic) {
    if (PartyRole* role = getRoleById(uid)) role->addVoice(file, seconds, isPublic);
}

// ---- pick-ups, drinks, markers ----

void PartyItemLayer::pickUpItem(engine::Array* codes) {
    if (!m_ownRole) return;
    forEachPickUp(codes, [&] {
        const int dx = GlobalFormat::random(-40, 40), dy = GlobalFormat::random(-20, 20);
        // While the avatar has a seat, the items scatter around the furniture rather than around
        // the avatar.
        const engine::Point base =
            m_ownRole->getSeatFurniture() ? m_ownRole->getSeatFurniture()->getPosition() : m_ownRole->getPosition();
        return base + engine::Point(static_cast<float>(dx), static_cast<float>(dy));
    });
}

void PartyItemLayer::pickUpAllItem(engine::Array* codes) {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    forEachPickUp(codes, [&] {
        // On a visible area of 960 by 640 the items land between x 280 and 680 and between y 100
        // and 220.
        const engine::Point onScreen(screen.width / 2 + static_cast<float>(GlobalFormat::random(-200, 200)),
                                     screen.height / 4 + static_cast<float>(GlobalFormat::random(-60, 60)));
        // The spot is chosen on the screen, so it has to be turned into this layer's space to stay
        // in view when the room is scrolled.
        return convertToNodeSpace(onScreen);
    });
}

void PartyItemLayer::forEachPickUp(engine::Array* codes, const std::function<engine::Point()>& placeOf) {
    if (!codes) return;
    for (engine::Ref* entry : *codes) {
        const auto* text = dynamic_cast<const engine::String*>(entry);
        if (!text) continue;
        const ItemConfig* row = ConfigLogic::create()->getItemConfig(text->getString());
        // An item without a configuration row uses its code as the picture name; entries whose
        // picture cannot be made are skipped.
        PickUpItem* pickUp = PickUpItem::createWithItem((row ? row->icon : text->getString()) + ".png");
        if (!pickUp) continue;
        pickUp->setKind(PickUpItem::kStarExperience);
        // The place is asked for once per item, so each one gets its own random spot.
        pickUp->actionMoveTo(placeOf());
        addChild(pickUp, kPickUpZ);
    }
}

void PartyItemLayer::addDrink(engine::Array* drinks, bool) {
    if (!drinks) return;
    for (unsigned int i = 0; i < drinks->count(); ++i) {
        // The first drink goes to counter 0, the second to counter 1 and so on; drinks beyond the
        // counters are passed over.
        auto* counter = dynamic_cast<PartyItemObject*>(m_barCounters->objectForKey(static_cast<std::intptr_t>(i)));
        const auto* drink = dynamic_cast<const engine::Dictionary*>(drinks->objectAtIndex(i));
        if (!counter || !drink) continue;
        // The old button goes first, so a repeated list does not pile up buttons.
        counter->removeDrinkButton();
        counter->addDrinkButton(ReplyValues::text(drink, "code"), ReplyValues::integer(drink, "lvl"));
    }
}

void PartyItemLayer::startDrinkCoolDown(int seconds) {
    // The three keys match the limit in initBuilding; a room with fewer counters leaves some
    // empty.
    for (int i = 0; i < 3; ++i)
        if (auto* counter = dynamic_cast<PartyItemObject*>(m_barCounters->objectForKey(i)))
            counter->startDrinkCoolDown(seconds);
}

void PartyItemLayer::addArrow(PartyItemObject* furniture) {
    if (!furniture) return;
    // The arrow is made once; later calls move it and show it again, as removeArrow merely hides
    // it.
    if (!m_arrow) {
        m_arrow =
            GlobalWindows::openSubUI(HintArrow::kLayoutFile, HintArrow::kClassName, HintArrowLoader::loader(), nullptr);
        if (!m_arrow) return;
        m_arrow->setScale(0.5f);
        addChild(m_arrow, kMarkerZ);
    }
    m_arrow->setVisible(true);
    m_arrow->setPosition(furniture->getPosition() + engine::Point(0, 130 * GlobalDrawing::wScale));
}

void PartyItemLayer::removeArrow() {
    if (m_arrow) m_arrow->setVisible(false);
}

void PartyItemLayer::addTouchP(const engine::Point& point) {
    // The marker is made anew for each tap, and the former one is removed so that only one target
    // shows.
    if (m_marker) m_marker->removeFromParentAndCleanup(true);
    m_marker = GlobalWindows::openSubUI("hint_PartyMoveTarget.ccbi", "HintPartyMoveTargetLayer",
                                        CommonCCBILoader::loader(), nullptr);
    if (!m_marker) return;
    // Grouped particles move along with their emitter, so the effect stays on its tile when the
    // room is moved.
    for (engine::Node* child : m_marker->getChildren())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
            particles->setPositionType(engine::ParticlePositionType::Grouped);
    m_marker->setPosition(point);
    addChild(m_marker, kMarkerZ);
}

void PartyItemLayer::closeRoleUI() {
    if (!m_roleMenuOpen) return;
    removeChildByTag(kRoleMenuTag, true);
    m_roleMenuOpen = false;
}

void PartyItemLayer::select_target(engine::Ref* uid) {
    const auto* text = dynamic_cast<const engine::String*>(uid);
    if (!text) return;
    // The id travels as text; one that belongs to nobody in the room opens no menu.
    if (PartyRole* role = getRoleById(std::atoi(text->getString().c_str()))) role->addMenu();
}

void PartyItemLayer::messageRecvSellDrinkOk(engine::Ref* purchase) {
    if (PartySceneLayer* room = PartySceneLayer::getLayer()) room->sendBuyDrink(purchase);
}

// ---- touches ----

void PartyItemLayer::ccTouchesBegan(const engine::TouchSet& touches, engine::Event*) {
    if (!touches.empty()) m_touchStart = touches[0]->getLocationInView();
}

void PartyItemLayer::ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) {
    PartyMapLayer* map = PartyMapLayer::myLayer();
    // Comes before the drag test, so any end of a touch closes an open avatar menu, even after a
    // drag.
    if (map) map->removeChildByTag(PartyRole::kMenuTag, true);
    if (touches.empty()) return;
    engine::Touch* touch = touches[0];
    const engine::Point p = touch->getLocationInView();
    // Both points are in view coordinates, so scrolling the room does not distort the distance.
    // Moving too far on either axis makes it a drag, and nobody walks.
    if (std::abs(static_cast<int>(m_touchStart.x - p.x)) > kDragPixels ||
        std::abs(static_cast<int>(m_touchStart.y - p.y)) > kDragPixels)
        return;
    // A pick-up under the finger collects itself.
    std::vector<engine::RefPtr<PickUpItem>> pickUps;
    // Collected into a list of counted references first, because a pick-up may leave the children
    // while it handles the touch.
    for (engine::Node* child : getChildren())
        if (auto* pickUp = dynamic_cast<PickUpItem*>(child)) pickUps.emplace_back(pickUp);
    for (const auto& pickUp : pickUps) pickUp->ccTouchesBegan(touch, event);
    if (!map) return;
    const engine::Point at = map->convertTouchToNodeSpace(touch);
    // The marker appears before the walk is checked, so it also shows on a tile that cannot be
    // reached.
    addTouchP(at);
    const engine::Point tile = getTiled(at);
    closeRoleUI();
    if (m_ownRole) roleMove(m_ownRole, tile);
}

// Sorts all pieces by their footprints, where depthOf knows only a single tile.
void PartyItemLayer::reorderItemVec() {
    // These references keep the proxies alive while the sorting works on the plain pointers in
    // list.
    std::vector<engine::RefPtr<TmpNode>> proxies;
    for (engine::Node* child : getChildren())
        if (auto* item = dynamic_cast<PartyItemObject*>(child))
            proxies.emplace_back(TmpNode::createWithPartyItem(item));
    std::vector<TmpNode*> list;
    for (auto& p : proxies)
        if (p) list.push_back(p.get());
    const GameMap* map = PartyMapLayer::myLayer() ? PartyMapLayer::myLayer()->getGameMap() : nullptr;
    // The sort needs the map's extents; without a map the present order stays.
    if (!map) return;
    TmpNode::applyOrder(TmpNode::sortForDepth(list, map->getXExtent(), map->getYExtent()));
}
