// The club's isometric tile map: one floor and one wall covering trimmed to the club's size, and the
// floor and wall grids that furniture, walkers and the path finder share.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "club/Building.h"
#include "club/CoveringSlot.h"
#include "engine/core/Ref.h"
#include "engine/scene/TMXTiledMap.h"

class Bar;

class GameMap : public engine::TMXTiledMap {
public:
    // Floor grid values (only kFloorFurniture blocks walking).
    static constexpr int kFloorFree = 0;
    static constexpr int kFloorFurniture = 1;
    static constexpr int kFloorWalkableFurniture = 2;
    static constexpr int kFloorEntrance = 3;
    // Wall grid values.
    static constexpr int kWallFree = 0;
    static constexpr int kWallUnavailable = 1;

    // Registers in the hub, observes "EXTENSION_HOUSE_SUCCESS" and takes the extents and covering names
    // from the shown club's record (none: extents 0, "floor0" and "wall0").
    GameMap();
    ~GameMap() override;
    // A map without a map file (no layers, empty grids).
    static GameMap* create();
    // Reads the map file and shows the club's coverings trimmed to its extents; null when the file
    // cannot be read (the reason is logged).
    static GameMap* gameMapWithTMXFile(const char* file);
    // The same for another club's record (a party room shows its host's club): its extents and coverings.
    static GameMap* gameMapWithTMXFile(const char* file, const Bar* club);

    // The covering loaded with the club becomes the current one and its layer is shown.
    void initFloorFromServer(Building* building);
    void initWallFromServer(Building* building);
    // Decoration mode's change of covering: preview true for one just bought (pending), false for one
    // taken from storage. The decorate window's pending money and luxury follow.
    void replaceFloor(Building* building, bool preview);
    void replaceWall(Building* building, bool preview);
    // Records a covering that goes to storage.
    void pack(Building* building);
    // Records a covering sold from storage; its sell price goes to the pending coins.
    void sale(Building* building);
    // Both grids back to their initial values.
    void resetMapInfoWithItem();
    // Asks to enlarge the club along its shorter side (along x when both are equal).
    void extensionHouse();
    // "EXTENSION_HOUSE_SUCCESS": grows the extent the last request asked for and shows its new tiles.
    void extensionHouseSuccessCallBack(engine::Ref* object);

    // The club's one pair of tile conversions for everything that stands on the floor (walkers, guests,
    // staff, the seat registry), on the hub's tile size, map size and live map. A tile's position is its
    // centre: x = M.x + tw / 2 (tx - ty), y = M.y - th / 2 (tx + ty) - th / 2, M the map's position. A
    // point's tile counts from the map's left corner, the rectangle (columns x tw, rows x th) carried
    // by the map's node-to-parent transform, truncating toward zero. Without a tile size there is no
    // tile: (-1, -1).
    static engine::Point positionOfTile(const engine::Point& tile);
    static engine::Point tileAtPosition(const engine::Point& position);

    // The floor grid's value at [x][y]; kFloorFurniture (blocked) outside the grid.
    int floorValue(int x, int y) const;

    int getXExtent() const { return m_xExtent; }
    int getYExtent() const { return m_yExtent; }
    const std::string& getFloorLayerName() const { return m_floorName; }
    const std::string& getWallLayerName() const { return m_wallName; }
    engine::TMXLayer* getFloorLayer() const { return m_floorLayer; }
    engine::TMXLayer* getWallLayer() const { return m_wallLayer; }
    Building* getCurrentFloor() const { return m_floor.current(); }
    Building* getPendingFloor() const { return m_floor.pending(); }
    Building* getPendingWall() const { return m_wall.pending(); }
    // -1 before any request, 0 when x grows, 1 when y grows.
    int getDirection() const { return m_direction; }

    // Indexed [x][y] over the whole map file; furniture writes its footprint into them.
    std::vector<std::vector<int>> floorGrid;
    std::vector<std::vector<int>> wallGrid;

private:
    // One covering kind: the fields the floor and the wall each have.
    struct Covering {
        std::string& name;
        engine::TMXLayer*& layer;
        CoveringSlot& slot;
        const char* fallback;
    };
    Covering floorCovering() { return {m_floorName, m_floorLayer, m_floor, "floor0"}; }
    Covering wallCovering() { return {m_wallName, m_wallLayer, m_wall, "wall0"}; }

    void extraInit();
    // Extents and covering names of that club record; nothing without one.
    void takeClub(const Bar* club);
    void initMapInfoWithItem();
    void saveDataWithTMX();
    void resetDataWithTMX();
    void hideFloorAndWall();
    // The layer of that name, or the covering's fallback layer with a logged error.
    engine::TMXLayer* layerOrFallback(const std::string& name, const char* fallback);
    void showCovering(Covering c, Building* building);
    void initFromServer(Covering c, Building* building);
    void replace(Covering c, Building* building, bool preview);
    // Restores the shown layers' tiles at (x, y) from the saved ids.
    void restoreTile(int x, int y);
    int mapWidth() const { return static_cast<int>(getMapSize().width); }
    int mapHeight() const { return static_cast<int>(getMapSize().height); }

    engine::TMXLayer* m_floorLayer = nullptr;  // a child of this map
    engine::TMXLayer* m_wallLayer = nullptr;
    std::string m_floorName = "floor0";
    std::string m_wallName = "wall0";
    // Every layer's tile ids (flip bits kept) by layer name, row by row: at index y * W + x.
    std::map<std::string, std::vector<std::uint32_t>, std::less<>> m_savedTiles;
    int m_xExtent = 0;
    int m_yExtent = 0;
    CoveringSlot m_floor;
    CoveringSlot m_wall;
    int m_direction = -1;
};
