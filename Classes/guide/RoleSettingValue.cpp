// The local party map's geometry and path finder.
#include "guide/RoleSettingValue.h"

#include "shell/hub/RetinaTools.h"

// Keeps one map's grid extents and its path finder in step: the finder is made once here, and each
// change of the extents is passed on to it, so getPath searches the current grid.
RoleSettingValue::RoleSettingValue() : m_finder(AStarFinder::create()) {}

void RoleSettingValue::clearValue() {
    if (RoleSettingValue* value = existing()) value->clear();
}

// Tile size, position and box keep their old values here.
void RoleSettingValue::clear() {
    setMapInfoSize(0, 0);
    m_itemLayer = nullptr;
}

void RoleSettingValue::setMapInfoSize(int xExtent, int yExtent) {
    m_xExtent = xExtent;
    m_yExtent = yExtent;
    m_finder->setMapInfo(xExtent, yExtent);
}

void RoleSettingValue::setTileSize(const engine::Size& pixels) {
    m_tileSize = engine::Size(RetinaTools::ResolutionScale(pixels.width), RetinaTools::ResolutionScale(pixels.height));
}

engine::Array* RoleSettingValue::getPath(const engine::Point& start, const engine::Point& goal) {
    return m_finder->getPath(start, goal);
}
