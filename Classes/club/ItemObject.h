// The map node of one piece of ordinary furniture: its footprint on the club grids, position and depth.
#pragma once

#include <string>

#include "club/Building.h"
#include "engine/scene/Layer.h"

class ItemObject : public engine::Layer {
public:
    ItemObject() = default;
    ~ItemObject() override = default;
    static ItemObject* create();

    // Node of a server record as a club is read: placed on its tile, tiles marked, depth set, and a
    // child of the item layer. The skin picture layout waits for the item layouts.
    void initialize(Building* building);

    // Tile under a point of the map root's space.
    engine::Point getTiled(const engine::Point& point) const;
    // Whether the item fits with its anchor on the tile (a wall item first turns along its wall).
    bool isPutDown(const engine::Point& tile);
    // Writes the value (0 free, 1 occupied; 2 for a "wc" dance floor) into the covered tiles.
    void setTiledCollideType(const engine::Point& tile, int value);
    // Places the skin on the tile.
    void reviseItemPosition(const engine::Point& tile);
    // Depth of the item on the tile, applied by the item layer.
    int resetZorder(const engine::Point& tile);
    // A wall item touching a wall turns along it.
    void wallItemAutoRotate(const engine::Point& tile);
    // Sets the facing and the footprint that goes with it.
    void setDire(int facing);

    engine::Node* skin() const { return m_skin; }

    engine::RefPtr<Building> building;
    int onWall = 0;
    std::string type;
    std::string code;
    int id = Building::kUnsavedId;
    int del = 0, pack = 0, oldPack = 0, dire = 0;
    int sellPrice = 0, degree = 0, buytype = 0, price = 0;
    int width = 0, height = 0;
    int footprintCols = 0, footprintRows = 0;
    engine::Point tile{-1, -1};
    int state = 0;  // 0 floating, 1 placed, 2 stored, 3 sold or cancelled
    std::string lastAnimation;  // the skin animation asked for last

private:
    engine::Node* m_skin = nullptr;
};
