// A scroll list and the marker beside it that shows while more of the list lies below the view.
#pragma once

#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

// Main thread only; a list or marker the layout lacks is passed over.
struct ScrollMarker {
    engine::RefPtr<engine::ScrollView> list;
    engine::RefPtr<engine::Sprite> marker;

    // More entries than fit: the list takes touches and the marker shows; otherwise neither.
    void fitTo(std::size_t fits) const;
    // The marker shows while the list is not scrolled to its bottom (within 5 points).
    void follow() const;
};
