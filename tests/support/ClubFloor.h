// A bare club floor for the crowd tests: the shown club's record, a live map without a map file whose
// floor grid is drawn as text, the hub's tile geometry and an item layer on the running scene.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/GameMap.h"
#include "club/ItemObjectLayer.h"
#include "club/MapLogic.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Global.h"

namespace testsupport {

// Rows are y, characters x: "#" blocked (1), "." free; the drawing is the club's extents. Tiles are 64 x 32; the map hangs by its top corner
// at (500, 600), so tile (x, y) stands at (500 + 32 (x - y), 600 - 16 (x + y) - 16).
class ClubFloor {
public:
    static constexpr float kTileWidth = 64;
    static constexpr float kTileHeight = 32;

    explicit ClubFloor(const std::vector<std::string>& rows) {
        const int width = static_cast<int>(rows.at(0).size()), height = static_cast<int>(rows.size());
        auto* bar = new Bar();
        bar->row = width;  // the map's x extent
        bar->col = height;
        bar->sceneLevel = 1;
        MapLogic::create()->setMyBar(bar);
        Global* hub = Global::instance();
        m_map = GameMap::create();
        hub->mapTileWidth = kTileWidth;
        hub->mapTileHeight = kTileHeight;
        // The map file is square and larger than the club, as the shipped one is.
        const int side = std::max(width, height) + 2;
        hub->mapColumns = side;
        hub->mapRows = side;
        m_map->setAnchorPoint(engine::Point(0.5f, 1.0f));
        m_map->setContentSize(engine::Size(side * kTileWidth, side * kTileHeight));
        m_map->setPosition(engine::Point(500, 600));
        draw(rows);
        m_items = ItemObjectLayer::create();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(m_items.get());
    }
    ~ClubFloor() {
        if (m_items) m_items->removeFromParentAndCleanup(true);
    }
    ClubFloor(const ClubFloor&) = delete;
    ClubFloor& operator=(const ClubFloor&) = delete;

    void draw(const std::vector<std::string>& rows) {
        m_map->floorGrid.assign(rows.at(0).size(), std::vector<int>(rows.size(), GameMap::kFloorFree));
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (rows[y][x] == '#') m_map->floorGrid[x][y] = GameMap::kFloorFurniture;
    }
    GameMap* map() const { return m_map.get(); }
    ItemObjectLayer* items() const { return m_items.get(); }
    static engine::Point at(float x, float y) { return {500 + 32 * (x - y), 600 - 16 * (x + y) - 16}; }

private:
    engine::RefPtr<GameMap> m_map;
    engine::RefPtr<ItemObjectLayer> m_items;
};

}  // namespace testsupport
