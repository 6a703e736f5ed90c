// The four darkening bands the guides lay around a target, leaving the target's rectangle clear.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class LayerColor;
class Node;
}  // namespace engine

// Band sizes are never negative: a target reaching past a window edge gives a band of size 0 there.
struct GuideBands {
    engine::Point corner;  // the target's lower-left corner in the window
    engine::Rect top, bottom, left, right;

    // P the target's world position, S its content size, A its anchor point ((0, 0) when it ignores it),
    // in a window of the given size.
    static GuideBands around(const engine::Point& position, const engine::Size& size, const engine::Point& anchor,
                             const engine::Size& window);
    // The same for a node: its position taken to the world through its parent, its content size (scales
    // not applied) and its anchor point.
    static GuideBands around(const engine::Node* target, const engine::Size& window);
    // The anchor a target counts with: (0, 0) when it ignores its anchor point for positioning.
    static engine::Point anchorOf(const engine::Node* target);
    // The target's world position.
    static engine::Point worldPositionOf(const engine::Node* target);

    // Black layers of that opacity, anchored at (0, 0), added to the parent in the order top, bottom,
    // left, right; each is written to the out array when given.
    void addTo(engine::Node* parent, unsigned char opacity, engine::LayerColor* out[4] = nullptr) const;
};
