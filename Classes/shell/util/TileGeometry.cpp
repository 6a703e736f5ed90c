// The isometric tile formulas shared by the club, the party room and the local party.
#include "shell/util/TileGeometry.h"

#include <cmath>

engine::Point TileGeometry::centreOf(const engine::Point& tile) const {
    return {m_top.x + m_tile.width / 2 * (tile.x - tile.y),
            m_top.y - m_tile.height / 2 * (tile.x + tile.y) - m_tile.height / 2};
}

engine::Point TileGeometry::bottomOf(const engine::Point& tile) const {
    const engine::Point centre = centreOf(tile);
    return {centre.x, centre.y - m_tile.height / 2};
}

engine::Point TileGeometry::tileAt(const engine::Point& point) const {
    if (!(m_tile.width > 0) || !(m_tile.height > 0)) return {-1, -1};
    const float dx = point.x - m_box.origin.x;
    const float dy = (m_box.origin.y + m_box.size.height / 2) - point.y;
    const float a = dx / m_tile.width, b = dy / m_tile.height;
    // Truncation on floats: the same tiles as integer casts, without their overflow far off the map.
    return {std::trunc(a + b), std::trunc((m_rows - 1) - std::trunc(a - b))};
}
