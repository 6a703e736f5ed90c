// Where the rows of a mailbox list go: rows of a fixed fraction of the view, the first one at the top.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class ScrollView;
}

class MailListLayout {
public:
    // The layout of count rows in a view that shows rowsPerView of them; a short list counts
    // rowsPerView rows and fills the view. Without a view every size is 0.
    static MailListLayout of(const engine::ScrollView* view, int count, int rowsPerView);

    // Sizes the view's content and scrolls it to the top, without animation.
    void applyTo(engine::ScrollView* view) const;
    // The place of row i (from 0) in the view's content node.
    engine::Point placeOf(int i) const;

    float rowHeight = 0;
    float contentHeight = 0;
    float viewWidth = 0;
    float viewHeight = 0;
    int rows = 0;  // rows the layout counts
};
