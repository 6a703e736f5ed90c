// The four darkening bands the guides lay around a target.
#include "guide/GuideBands.h"

#include <algorithm>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

namespace {
// Splits the window around a target into four rectangles and lays a dark layer on each, so that
// the target stays clear. A node is first reduced to a world position, a size and an anchor, which
// the plain geometry overload turns into rectangles; addTo then makes the layers. This helper cuts
// a negative width or height to 0 where the target reaches past an edge.
float atLeastZero(float v) { return std::max(v, 0.0f); }
}  // namespace

GuideBands GuideBands::around(const engine::Point& p, const engine::Size& s, const engine::Point& a,
                              const engine::Size& w) {
    GuideBands bands;
    // A 100 by 50 target at (400, 300) with anchor (0.5, 0.5) has its corner at (350, 275). In an
    // 800 by 600 window the top band starts at y 325 and is 275 high, and the right one starts at
    // x 450 and is 350 wide.
    const engine::Point b(p.x - s.width * a.x, p.y - s.height * a.y);
    bands.corner = b;
    bands.top = engine::Rect(0, b.y + s.height, w.width, atLeastZero(w.height - b.y - s.height));
    bands.bottom = engine::Rect(0, 0, w.width, atLeastZero(b.y));
    // The side bands are just as high as the target, since top and bottom already span the full
    // width; an overlap would look darker.
    bands.left = engine::Rect(0, b.y, atLeastZero(b.x), s.height);
    bands.right = engine::Rect(b.x + s.width, b.y, atLeastZero(w.width - b.x - s.width), s.height);
    return bands;
}

engine::Point GuideBands::anchorOf(const engine::Node* target) {
    if (!target || target->isIgnoreAnchorPointForPosition()) return engine::Point(0, 0);
    return target->getAnchorPoint();
}

engine::Point GuideBands::worldPositionOf(const engine::Node* target) {
    if (!target) return engine::Point(0, 0);
    const engine::Node* parent = target->getParent();
    // A node's position is in its parent's coordinates, so the parent converts it; without a
    // parent it is used as it stands.
    return parent ? parent->convertToWorldSpace(target->getPosition()) : target->getPosition();
}

GuideBands GuideBands::around(const engine::Node* target, const engine::Size& window) {
    // An empty target at the origin makes the top band fill the whole window, so everything is
    // darkened.
    if (!target) return around(engine::Point(0, 0), engine::Size(0, 0), engine::Point(0, 0), window);
    return around(worldPositionOf(target), target->getContentSize(), anchorOf(target), window);
}

void GuideBands::addTo(engine::Node* parent, unsigned char opacity, engine::LayerColor* out[4]) const {
    if (!parent) return;
    // This order fixes what each index of out means to the caller.
    const engine::Rect* rects[] = {&top, &bottom, &left, &right};
    for (int i = 0; i < 4; ++i) {
        engine::LayerColor* band =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, opacity), rects[i]->size.width, rects[i]->size.height);
        band->setAnchorPoint(engine::Point(0, 0));
        band->setPosition(rects[i]->origin);
        parent->addChild(band);
        if (out) out[i] = band;
    }
}
