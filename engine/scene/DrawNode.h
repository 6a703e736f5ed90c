// A node of drawn shapes: dots, segments and polygons, kept as a list of operations.
#pragma once

#include <vector>

#include "engine/scene/DrawTypes.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Operation {
        enum class Kind { Dot, Segment, Polygon };
        Kind kind;
        std::vector<Point> points;  // the dot's centre, the segment's ends, or the polygon's vertices
        float radius = 0;           // dot and segment
        Color4F fill;               // the dot's, segment's or polygon's colour
        float borderWidth = 0;      // polygon outline
        Color4F border;
    };

    static DrawNode* create();

    void drawDot(const Point& position, float radius, const Color4F& color);
    void drawSegment(const Point& from, const Point& to, float radius, const Color4F& color);
    // Nothing is recorded for fewer than three vertices or a null list.
    void drawPolygon(const Point* vertices, unsigned int count, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawPolygon(const std::vector<Point>& vertices, const Color4F& fill, float borderWidth,
                     const Color4F& border) {
        drawPolygon(vertices.data(), static_cast<unsigned int>(vertices.size()), fill, borderWidth, border);
    }
    // A rectangle outline (transparent inside), as a four-vertex polygon.
    void drawRectOutline(const Rect& rect, float borderWidth, const Color4F& border);
    void clear() { m_operations.clear(); }

    const std::vector<Operation>& getOperations() const { return m_operations; }
    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

private:
    std::vector<Operation> m_operations;
    BlendFunc m_blendFunc;
};

}  // namespace engine
