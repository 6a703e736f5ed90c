// A furniture item node: footprint, tile geometry and depth on the club map.
#include "club/ItemObject.h"

#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "shell/hub/Global.h"

ItemObject* ItemObject::create() { return engine::createAutoreleased<ItemObject>(); }

namespace {
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

void ItemObject::setDire(int facing) {
    dire = facing;
    footprintCols = facing == 0 ? width : height;
    footprintRows = facing == 0 ? height : width;
}

void ItemObject::initialize(Building* b) {
    building = b;
    const BuildConfig& row = b->config;
    code = b->code;
    type = row.type;
    id = b->id;
    pack = b->pack;
    del = b->del;
    oldPack = b->oldPack;
    sellPrice = row.sellPrice;
    price = row.price;
    degree = row.degree;
    buytype = row.buytype;
    onWall = row.onwall;
    width = row.width;
    height = row.height;
    setDire(b->dire);
    if (!m_skin) {
        m_skin = engine::Node::create();
        addChild(m_skin);
    }
    tile = engine::Point(static_cast<float>(b->x), static_cast<float>(b->y));
    state = 1;
    setTiledCollideType(tile, 1);
    reviseItemPosition(tile);
    if (ItemObjectLayer* layer = Global::instance()->itemObjectLayer) {
        if (!getParent()) layer->addChild(this, resetZorder(tile));
    }
}

engine::Point ItemObject::getTiled(const engine::Point& point) const { return GameMap::tileAtPosition(point); }

void ItemObject::wallItemAutoRotate(const engine::Point& t) {
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    if (dire == 1 && c == height - 1) {
        setDire(0);
        lastAnimation = "left1";
    } else if (dire == 0 && r == height - 1) {
        setDire(1);
        lastAnimation = "right1";
    }
}

bool ItemObject::isPutDown(const engine::Point& t) {
    Global* hub = Global::instance();
    GameMap* map = hub->gameMap;
    if (!map || (onWall != 0 && onWall != 1)) return false;
    if (onWall == 1) wallItemAutoRotate(t);
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    const int cols = hub->mapColumns, rows = hub->mapRows;
    auto& grid = onWall == 0 ? map->floorGrid : map->wallGrid;
    for (int x = c - footprintCols + 1; x <= c; ++x) {
        for (int y = r - footprintRows + 1; y <= r; ++y) {
            if (x < 0 || y < 0 || x >= cols || y >= rows) return false;
            if (static_cast<std::size_t>(x) >= grid.size() || static_cast<std::size_t>(y) >= grid[x].size())
                return false;
            if (onWall == 0 && grid[x][y] != 0) return false;
            if (onWall == 1 && (grid[x][y] == GameMap::kWallUnavailable || (x != 0 && y != 0))) return false;
        }
    }
    return true;
}

void ItemObject::setTiledCollideType(const engine::Point& t, int value) {
    if (t.x == -1 && t.y == -1) return;
    GameMap* map = Global::instance()->gameMap;
    if (!map || (onWall != 0 && onWall != 1)) return;
    if (value == 1 && onWall == 0 && type == BuildConfig::TYPE_DANCE && startsWith(code, "wc")) value = 2;
    auto& grid = onWall == 0 ? map->floorGrid : map->wallGrid;
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    for (int x = c - footprintCols + 1; x <= c; ++x)
        for (int y = r - footprintRows + 1; y <= r; ++y)
            if (x >= 0 && y >= 0 && static_cast<std::size_t>(x) < grid.size() &&
                static_cast<std::size_t>(y) < grid[x].size())
                grid[x][y] = value;
}

void ItemObject::reviseItemPosition(const engine::Point& t) {
    Global* hub = Global::instance();
    engine::Point p;
    if (hub->gameMap) p = hub->gameMap->getPosition();
    const float tw = hub->mapTileWidth, th = hub->mapTileHeight;
    if (m_skin)
        m_skin->setPosition(engine::Point(p.x + tw / 2 * (t.x - t.y), p.y - th / 2 * (t.x + t.y) - th));
}

int ItemObject::resetZorder(const engine::Point& t) {
    const int c = static_cast<int>(t.x), r = static_cast<int>(t.y);
    int z;
    if (onWall == 0) z = startsWith(code, "wc") ? c + r : (c + r) * 100 + r;
    else z = startsWith(code, "dg") ? 100000 : c + r;
    if (getParent()) getParent()->reorderChild(this, z);
    return z;
}
