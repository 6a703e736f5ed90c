// Recorded drawing.
#include "engine/scene/DrawNode.h"

namespace engine {

// Records shapes as operations in a list instead of drawing them. Each draw call appends one
// operation holding its own copy of the points, so callers may free their arrays afterwards.
// Rectangle outlines go through the polygon path, and the list keeps call order until it is
// cleared.
DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawDot(const Point& position, float radius, const Color4F& color) {
    Operation op{Operation::Kind::Dot, {position}, radius, color, 0, Color4F()};
    m_operations.push_back(std::move(op));
}

void DrawNode::drawSegment(const Point& from, const Point& to, float radius, const Color4F& color) {
    Operation op{Operation::Kind::Segment, {from, to}, radius, color, 0, Color4F()};
    m_operations.push_back(std::move(op));
}

void DrawNode::drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (!vertices || count < 3) return;
    Operation op{
        Operation::Kind::Polygon, std::vector<Point>(vertices, vertices + count), 0, fill, borderWidth, border};
    m_operations.push_back(std::move(op));
}

void DrawNode::drawRectOutline(const Rect& rect, float borderWidth, const Color4F& border) {
    // The corners run round the edge: a rectangle from (0, 0) to (10, 5) gives (0, 0), (10, 0),
    // (10, 5), (0, 5).
    Point v[4] = {Point(rect.getMinX(), rect.getMinY()), Point(rect.getMaxX(), rect.getMinY()),
                  Point(rect.getMaxX(), rect.getMaxY()), Point(rect.getMinX(), rect.getMaxY())};
    drawPolygon(v, 4, Color4F(0, 0, 0, 0), borderWidth, border);
}

}  // namespace engine
