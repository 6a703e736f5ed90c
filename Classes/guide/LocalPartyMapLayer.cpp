// The local party's visible room and its geometry settings.
#include "guide/LocalPartyMapLayer.h"

#include <algorithm>
#include <cstdio>

#include "club/Bar.h"
#include "club/Door.h"
#include "club/GameMap.h"
#include "club/MapBackground.h"
#include "data/ConfigLogic.h"
#include "data/SceneConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "guide/LocalPartyItemLayer.h"
#include "guide/RoleSettingValue.h"
#include "shell/hub/RetinaTools.h"

// Builds the room from a Bar in layers: four background pieces, the tile map with floor and wall,
// the door, and last the item layer. The map's position and sizes are copied into the shared
// RoleSettingValue, through which the figures convert between tiles and positions, so that copy
// has to precede the item layer. The constructor obtains the shared geometry and the destructor
// clears it, which ties it to the room's life. Later calls for guests, drinks and pick-ups are
// passed on to the item layer.
LocalPartyMapLayer* LocalPartyMapLayer::s_myLayer = nullptr;

LocalPartyMapLayer::LocalPartyMapLayer() { RoleSettingValue::shareValue(); }

LocalPartyMapLayer::~LocalPartyMapLayer() {
    RoleSettingValue::clearValue();
    // The pointer is dropped only if it still names this room, so a room created since then stays
    // reachable through myLayer().
    if (s_myLayer == this) s_myLayer = nullptr;
}

LocalPartyMapLayer* LocalPartyMapLayer::createWith(Bar* bar) {
    auto* layer = new LocalPartyMapLayer();
    layer->initWith(bar);
    layer->autorelease();
    return layer;
}

bool LocalPartyMapLayer::initWith(Bar* bar) {
    if (!engine::Layer::init()) return false;
    // A null bar is replaced by a default one, so the reads of m_bar below need no null checks.
    if (bar) m_bar = bar;
    else m_bar = engine::adopt(new Bar());
    s_myLayer = this;
    setTouchEnabled(true);
    const int level = m_bar->sceneLevel;
    const float s = MapBackground::scaleOf(level);

    engine::Layer* background = engine::Layer::create();
    engine::Size first;
    // Pieces 0 and 1 form the upper row, 2 and 3 the lower one, and odd numbers go to the right.
    // For level 2, piece 3 is "bg23.pvr.ccz" at the lower right. A missing piece leaves a gap and
    // the others are still placed.
    for (int n = 0; n < 4; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "bg%d%d.pvr.ccz", level, n);
        engine::Sprite* piece = engine::Sprite::create(name);
        if (!piece) {
            engine::log(engine::LogLevel::Error, "local party: background %s missing", name);
            continue;
        }
        const engine::Size size = piece->getContentSize();
        if (n == 0) first = size;
        piece->setScale(s);
        piece->setAnchorPoint(engine::Point(0, 0));
        // The upper row is lowered by 2 points so that the rows overlap.
        piece->setPosition(engine::Point(n % 2 == 1 ? size.width * s : 0, n < 2 ? size.height * s - 2 : 0));
        background->addChild(piece);
    }
    addChild(background);
    // The room is taken as twice piece 0 each way: a 500 by 400 piece at scale 2 gives 2000 by
    // 1600. If piece 0 is missing, both sizes are 0.
    m_mapWidth = static_cast<int>(first.width * s + first.width * s);
    m_mapHeight = static_cast<int>(first.height * s + first.height * s);

    GameMap* map = GameMap::gameMapWithTMXFile("scene.tmx", m_bar.get());
    if (map) {
        map->initFloorFromServer(m_bar->floor.get());
        map->initWallFromServer(m_bar->wall.get());
        const SceneConfig* row = ConfigLogic::create()->getSceneConfigByLevel(level);
        const float x = row ? RetinaTools::RetinaScale(static_cast<float>(row->x)) : 0;
        const float y = row ? RetinaTools::RetinaScale(static_cast<float>(row->y)) : 0;
        map->setPosition(
            engine::Point(static_cast<float>(m_mapWidth / 2) + x, static_cast<float>(m_mapHeight / 2) + y));
        // With this anchor the position set above is the map's top centre. The door and the shared
        // geometry below both start from that point.
        map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        addChild(map, 0, kGameMapTag);
    }
    const engine::Point top = map ? map->getPosition() : engine::Point();
    Door* door = Door::create();
    door->initFromServer(m_bar->door.get());
    door->setPosition(top + engine::Point(-RetinaTools::RetinaScale(48), RetinaTools::RetinaScale(42)));
    addChild(door);

    // LocalPartyRoleNode places and walks its figures by these values, so they are filled in
    // before the item layer is created. Without a tile map they are a zero position and empty
    // sizes.
    RoleSettingValue* geometry = RoleSettingValue::shareValue();
    geometry->setMapInfoSize(m_bar->row, m_bar->col);
    geometry->setMapPosition(top);
    geometry->setMapLayerSize(map ? map->getMapSize() : engine::Size());
    geometry->setTileSize(map ? map->getTileSize() : engine::Size());
    geometry->setBoundingBox(map ? map->boundingBox() : engine::Rect());

    if (LocalPartyItemLayer* items = LocalPartyItemLayer::create(m_bar->builds.get())) {
        addChild(items, 0, kItemLayerTag);
        // The geometry receives the layer once create has returned, so code running inside create
        // cannot count on finding it there.
        geometry->setMapLayer(items);
    }
    return true;
}

GameMap* LocalPartyMapLayer::getGameMap() const { return dynamic_cast<GameMap*>(getChildByTag(kGameMapTag)); }

// Null when no item layer was added; the three forwarding methods below then drop their call.
LocalPartyItemLayer* LocalPartyMapLayer::getPartyItemLayer() const {
    return dynamic_cast<LocalPartyItemLayer*>(getChildByTag(kItemLayerTag));
}

void LocalPartyMapLayer::addOtherRole(engine::Array* players) {
    if (LocalPartyItemLayer* items = getPartyItemLayer()) items->addOtherRole(players);
}

void LocalPartyMapLayer::addDrinkButton(engine::Array* drinks) {
    if (LocalPartyItemLayer* items = getPartyItemLayer()) items->addDrink(drinks);
}

void LocalPartyMapLayer::addDrinkPickItem(engine::Array* codes) {
    if (LocalPartyItemLayer* items = getPartyItemLayer()) items->setPickUpItemArr(codes);
}

void LocalPartyMapLayer::updateMapLayerPoint(const engine::Point& delta) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Point p = getPosition() + delta;
    // Keeps the window covered by the room: with a window 480 wide and a room 1000 wide, x stays
    // between -520 and 0, so -600 becomes -520 and 30 becomes 0. The outer max wins for a room
    // narrower than the window: at 400 wide, x is 80 whatever the delta.
    p.x = std::max(std::min(p.x, 0.0f), window.width - static_cast<float>(m_mapWidth));
    p.y = std::max(std::min(p.y, 0.0f), window.height - static_cast<float>(m_mapHeight));
    setPosition(p);
}
