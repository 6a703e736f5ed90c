// The club's tile map: coverings shown and trimmed, the occupancy grids, covering changes and growth.
#include "club/GameMap.h"

#include <algorithm>

#include "club/Bar.h"
#include "club/ClubNotifications.h"
#include "club/MapLogic.h"
#include "club/MapRoot.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Texture2D.h"
#include "shell/hub/Global.h"
#include "shell/util/EngineUtility.h"

namespace {

// A missing building yields the same empty text as one without a skin code. The static string
// outlives the call, so the returned reference stays valid.
const std::string& skinOf(const Building* building) {
    static const std::string none;
    return building ? building->config.skincode : none;
}

}  // namespace

GameMap::GameMap() {
    Global::instance()->gameMap = this;
    engine::NotificationCenter::getInstance()->addObserver(this,
                                                           callfuncO_selector(GameMap::extensionHouseSuccessCallBack),
                                                           ClubNotifications::kExtensionHouseSuccess, nullptr);
    // Takes the player's own club first; gameMapWithTMXFile may lay another club's record over it
    // before the layers are chosen.
    takeClub(MapLogic::create()->getMyBar());
}

// The record's row becomes the x extent and its col the y extent. A covering without a skin code
// leaves the name as it was, so extraInit still has a layer name to look for.
void GameMap::takeClub(const Bar* bar) {
    if (!bar) return;
    m_xExtent = bar->row;
    m_yExtent = bar->col;
    if (!skinOf(bar->floor.get()).empty()) m_floorName = skinOf(bar->floor.get());
    if (!skinOf(bar->wall.get()).empty()) m_wallName = skinOf(bar->wall.get());
}

GameMap::~GameMap() {
    // Without this the notification center would keep a callback into a destroyed map.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    Global::clearEntry(Global::instance()->gameMap, this);
}

GameMap* GameMap::create() {
    auto* map = new GameMap();
    map->autorelease();
    return map;
}

GameMap* GameMap::gameMapWithTMXFile(const char* file) { return gameMapWithTMXFile(file, nullptr); }

GameMap* GameMap::gameMapWithTMXFile(const char* file, const Bar* club) {
    // A map that cannot be read leaves the live one registered.
    GameMap* previous = Global::instance()->gameMap;
    // The constructor already puts the new map in the hub, so the previous one has to be read
    // before this line.
    auto* map = new GameMap();
    map->takeClub(club);
    if (!file || !map->initWithTMXFile(file)) {
        engine::log(engine::LogLevel::Error, "club map not read: %s", map->getLastError().c_str());
        // The map is not autoreleased yet, so this gives up the creator's own reference. The error
        // text is logged first because it belongs to the map.
        map->release();
        // Comes after the release, because the destructor works on the same hub entry.
        Global::instance()->gameMap = previous;
        return nullptr;
    }
    map->extraInit();
    map->autorelease();
    return map;
}

// The order matters: the tiles are saved while the layers are still whole, since hideFloorAndWall
// removes tiles for good and the saved ids are what brings them back. Saving also hides every
// layer, so the two chosen ones are made visible last.
void GameMap::extraInit() {
    initMapInfoWithItem();
    saveDataWithTMX();
    m_floorLayer = layerOrFallback(m_floorName, "floor0");
    m_wallLayer = layerOrFallback(m_wallName, "wall0");
    // The name follows the layer really found. After a fallback the wanted name would find no
    // saved tiles.
    if (m_floorLayer) m_floorName = m_floorLayer->getLayerName();
    if (m_wallLayer) m_wallName = m_wallLayer->getLayerName();
    resetDataWithTMX();
    hideFloorAndWall();
    if (m_floorLayer) m_floorLayer->setVisible(true);
    if (m_wallLayer) m_wallLayer->setVisible(true);
}

void GameMap::initMapInfoWithItem() {
    const int w = mapWidth(), h = mapHeight();
    floorGrid.assign(static_cast<std::size_t>(w), std::vector<int>(static_cast<std::size_t>(h), kFloorFree));
    wallGrid.assign(static_cast<std::size_t>(w), std::vector<int>(static_cast<std::size_t>(h), kWallUnavailable));
    // The entrance cells by the door.
    for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}})
        if (x < w && y < h) floorGrid[x][y] = kFloorEntrance;
    // The two back walls, less the door's corner.
    for (int y = 3; y < h; ++y) wallGrid[0][y] = kWallFree;
    // Starts at 1, so the corner (0, 0) stays unavailable. On an 8 by 8 map the free wall cells
    // are (0, 3) to (0, 7) and (1, 0) to (7, 0), twelve in all.
    for (int x = 1; x < w; ++x)
        if (h > 0) wallGrid[x][0] = kWallFree;
}

void GameMap::resetMapInfoWithItem() { initMapInfoWithItem(); }

// Cells outside the grid count as blocked, so callers need no bounds check of their own. Negative
// values are tested before the casts, which would turn them into huge indexes.
int GameMap::floorValue(int x, int y) const {
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= floorGrid.size() ||
        static_cast<std::size_t>(y) >= floorGrid[static_cast<std::size_t>(x)].size())
        return kFloorFurniture;
    return floorGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void GameMap::saveDataWithTMX() {
    const int w = mapWidth(), h = mapHeight();
    for (engine::TMXLayer* layer : getLayers()) {
        if (engine::Texture2D* texture = layer->getTexture()) texture->setAntiAliasTexParameters();
        // Kept in the layer's own order: a layer of the map's size is copied whole; a layer of another
        // size has no tile past its edge.
        const std::vector<std::uint32_t>& tiles = layer->getTiles();
        const engine::Size& size = layer->getLayerSize();
        const auto lw = static_cast<std::size_t>(size.width);
        std::vector<std::uint32_t> ids;
        if (size.width == getMapSize().width && size.height == getMapSize().height) {
            ids = tiles;
        } else {
            // Only the part shared by map and layer is copied, and the rest stays 0, meaning no
            // tile. With a 10 by 10 map and a layer 8 wide and 6 high, tile (7, 5) moves from
            // index 5 * 8 + 7 = 47 to 5 * 10 + 7 = 57.
            const int rows = std::min(h, static_cast<int>(size.height));
            const int columns = std::min(w, static_cast<int>(lw));
            ids.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x)
                    ids[static_cast<std::size_t>(y) * w + x] = tiles[static_cast<std::size_t>(y) * lw + x];
        }
        m_savedTiles[layer->getLayerName()] = std::move(ids);
        layer->setVisible(false);
    }
}

// Writes the full saved tiles back into the two shown layers, which undoes any trimming. Callers
// therefore run hideFloorAndWall afterwards.
void GameMap::resetDataWithTMX() {
    const int w = mapWidth(), h = mapHeight();
    for (auto [layer, name] : {std::pair{m_floorLayer, &m_floorName}, {m_wallLayer, &m_wallName}}) {
        auto saved = m_savedTiles.find(*name);
        if (!layer || saved == m_savedTiles.end()) continue;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                layer->setTileGID(saved->second[static_cast<std::size_t>(y) * w + x], engine::Point(x, y));
    }
}

// Keeps the tiles with x below the x extent and y below the y extent. On a 20 by 20 map with
// extents 12 and 10, x 0 to 11 and y 0 to 9 remain. Extents of 0 or less empty the layer, and
// extents beyond the map remove nothing.
void GameMap::hideFloorAndWall() {
    const int w = mapWidth(), h = mapHeight();
    for (engine::TMXLayer* layer : {m_floorLayer, m_wallLayer}) {
        if (!layer) continue;
        for (int x = w - 1; x >= std::max(m_xExtent, 0); --x)
            for (int y = h - 1; y >= 0; --y) layer->removeTileAt(engine::Point(x, y));
        for (int y = h - 1; y >= std::max(m_yExtent, 0); --y)
            for (int x = w - 1; x >= 0; --x) layer->removeTileAt(engine::Point(x, y));
    }
}

// May return null when the fallback is absent too, so callers test the result before using it.
engine::TMXLayer* GameMap::layerOrFallback(const std::string& name, const char* fallback) {
    if (engine::TMXLayer* layer = layerNamed(name)) return layer;
    engine::TMXLayer* layer = layerNamed(fallback);
    engine::log(engine::LogLevel::Error, "club map: no layer \"%s\", showing \"%s\"%s", name.c_str(), fallback,
                layer ? "" : ", which is missing too");
    return layer;
}

// The Covering is passed by value, but its name, layer and slot are references, so the assignments
// here change the map's own members.
void GameMap::showCovering(Covering c, Building* building) {
    if (c.layer) c.layer->setVisible(false);
    c.layer = layerOrFallback(skinOf(building), c.fallback);
    c.name = c.layer ? c.layer->getLayerName() : std::string(c.fallback);
    if (c.layer) c.layer->setVisible(true);
    // The new layer may be untrimmed, or trimmed to extents from before the club grew, as
    // restoreTile touches only the shown layers. Refilling and then trimming is right in both
    // cases.
    resetDataWithTMX();
    hideFloorAndWall();
}

void GameMap::initFromServer(Covering c, Building* building) {
    if (!building) return;
    c.slot.takeFromServer(building);
    showCovering(c, building);
}

void GameMap::initFloorFromServer(Building* building) { initFromServer(floorCovering(), building); }

void GameMap::initWallFromServer(Building* building) { initFromServer(wallCovering(), building); }

void GameMap::replace(Covering c, Building* building, bool preview) {
    if (!building) return;
    // Holds the building while the slot changes what it refers to, because showCovering still
    // reads its skin code afterwards.
    engine::RefPtr<Building> keep(building);
    c.slot.replace(building, preview);
    showCovering(c, building);
}

void GameMap::replaceFloor(Building* building, bool preview) { replace(floorCovering(), building, preview); }

void GameMap::replaceWall(Building* building, bool preview) {
    replace(wallCovering(), building, preview);
    // A null building changed no wall, so the rim is left alone as well.
    if (building)
        if (MapRoot* root = Global::instance()->mapRoot) root->setWallRimVisible();
}

void GameMap::pack(Building* building) { CoveringSlot::pack(building); }

void GameMap::sale(Building* building) { CoveringSlot::sale(building); }

// Only sends the request; the extents change in the success callback, which reads the direction
// stored here. Extents x 10 and y 10 ask for (10, 11) with direction 0, while x 12 and y 10 ask
// for (11, 12) with direction 1. The y extent is passed first.
void GameMap::extensionHouse() {
    if (m_yExtent < m_xExtent) {
        m_direction = 1;
        MapLogic::create()->landLevelUp(m_yExtent + 1, m_xExtent);
    } else {
        m_direction = 0;
        MapLogic::create()->landLevelUp(m_yExtent, m_xExtent + 1);
    }
}

void GameMap::restoreTile(int x, int y) {
    const int w = mapWidth(), h = mapHeight();
    // The extents can reach past the map file's edge, where neither the layer nor the saved ids
    // have a tile.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    for (auto [layer, name] : {std::pair{m_floorLayer, &m_floorName}, {m_wallLayer, &m_wallName}}) {
        auto saved = m_savedTiles.find(*name);
        if (layer && saved != m_savedTiles.end())
            layer->setTileGID(saved->second[static_cast<std::size_t>(y) * w + x], engine::Point(x, y));
    }
}

// The extent grows first, so the new strip lies at extent - 1. From 10 by 10 with direction 0 the
// x extent becomes 11 and tiles (10, 0) to (10, 9) return. With direction -1 nothing grows, yet
// the map root is still told.
void GameMap::extensionHouseSuccessCallBack(engine::Ref*) {
    if (m_direction == 0) {
        ++m_xExtent;
        for (int y = 0; y < m_yExtent; ++y) restoreTile(m_xExtent - 1, y);
    } else if (m_direction == 1) {
        ++m_yExtent;
        for (int x = 0; x < m_xExtent; ++x) restoreTile(x, m_yExtent - 1);
    }
    if (MapRoot* root = Global::instance()->mapRoot) root->onExtensionHouseSuccess();
}

engine::Point GameMap::positionOfTile(const engine::Point& tile) {
    const Global* hub = Global::instance();
    const engine::Point origin = hub->gameMap ? hub->gameMap->getPosition() : engine::Point();
    return EngineUtility::reviseItemPosition(engine::Size(hub->mapTileWidth, hub->mapTileHeight), origin, tile);
}

engine::Point GameMap::tileAtPosition(const engine::Point& position) {
    const Global* hub = Global::instance();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!(tw > 0) || !(th > 0)) return {-1, -1};
    engine::Rect box(0, 0, hub->mapColumns * tw, hub->mapRows * th);
    // The transform carries the map's movement and scale into the box. Without a live map the box
    // stays at the origin.
    if (const GameMap* map = hub->gameMap) box = map->nodeToParentTransform().applyToRect(box);
    return EngineUtility::getTiled(engine::Size(tw, th),
                                   engine::Size(static_cast<float>(hub->mapColumns), static_cast<float>(hub->mapRows)),
                                   box, position);
}
