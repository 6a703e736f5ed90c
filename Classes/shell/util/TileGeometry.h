// The isometric tile formulas shared by every tile map of the game: tile points and the tile under a point.
#pragma once

#include "engine/core/Geometry.h"

// Tile x grows toward the lower right, tile y toward the lower left; tile (0, 0) is the diamond's top corner,
// which is where the map's position lies (anchor (0.5, 1)). All points are in the map's parent space.
class TileGeometry {
public:
    TileGeometry() = default;
    // tile: one tile's width and height in points; top: the map's position; box: its bounding box; rows:
    // the map's tiles along y.
    TileGeometry(const engine::Size& tile, const engine::Point& top, const engine::Rect& box, float rows)
        : m_tile(tile), m_top(top), m_box(box), m_rows(rows) {}

    // The centre of the tile's diamond.
    engine::Point centreOf(const engine::Point& tile) const;
    // The bottom corner of the tile's diamond, half a tile below its centre.
    engine::Point bottomOf(const engine::Point& tile) const;
    // The tile whose diamond holds the point on a square map, counted from the bounding box's left corner;
    // each conversion truncates toward zero. Without a tile size there is no tile: (-1, -1).
    engine::Point tileAt(const engine::Point& point) const;

    const engine::Size& tileSize() const { return m_tile; }

private:
    engine::Size m_tile;
    engine::Point m_top;
    engine::Rect m_box;
    float m_rows = 0;
};
