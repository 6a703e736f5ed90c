// The local party map's geometry for everything placed or moved on it: tile points, the tile under a point
// and walking paths.
#pragma once

#include "club/AStarFinder.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"
#include "shell/util/TileGeometry.h"

namespace engine {
class Node;
}

// Every setting starts at zero; each local party map overwrites them when it is built and clears the grid
// extents and the item layer when it goes. Main thread only.
class RoleSettingValue : public engine::Ref, public Singleton<RoleSettingValue> {
public:
    static RoleSettingValue* shareValue() { return instance(); }
    // Clears the instance when there is one.
    static void clearValue();
    void clear();

    void setMapInfoSize(int xExtent, int yExtent);
    void setMapLayer(engine::Node* itemLayer) { m_itemLayer = itemLayer; }
    void setMapLayerSize(const engine::Size& tiles) { m_mapSize = tiles; }
    void setBoundingBox(const engine::Rect& box) { m_box = box; }
    void setMapPosition(const engine::Point& position) { m_position = position; }
    // The tile map's tile size in pixels; kept in points (divided by the content scale factor).
    void setTileSize(const engine::Size& pixels);

    engine::Point getTiled(const engine::Point& point) const { return geometry().tileAt(point); }
    // Items stand on the tile's bottom corner, figures on its centre.
    engine::Point reviseItemPosition(const engine::Point& tile) const { return geometry().bottomOf(tile); }
    engine::Point reviseRolePosition(const engine::Point& tile) const { return geometry().centreOf(tile); }
    // Path nodes (TilePoint) from the goal back to the start, both included; empty when unreachable.
    engine::Array* getPath(const engine::Point& start, const engine::Point& goal);

    int getXExtent() const { return m_xExtent; }
    int getYExtent() const { return m_yExtent; }
    engine::Node* getMapLayer() const { return m_itemLayer; }
    const engine::Size& getMapLayerSize() const { return m_mapSize; }
    const engine::Size& getTileSize() const { return m_tileSize; }
    const engine::Point& getMapPosition() const { return m_position; }
    TileGeometry geometry() const { return TileGeometry(m_tileSize, m_position, m_box, m_mapSize.height); }

private:
    friend class Singleton<RoleSettingValue>;
    RoleSettingValue();

    engine::Point m_position;
    engine::Rect m_box;
    engine::Size m_tileSize;
    engine::Size m_mapSize;
    engine::Node* m_itemLayer = nullptr;  // not retained
    engine::RefPtr<AStarFinder> m_finder;
    int m_xExtent = 0;
    int m_yExtent = 0;
};
