// The older friend grids: four columns, three rows a view, cells laid out twelve at a time and built only
// near the view.
#pragma once

#include "engine/core/Geometry.h"
#include "shell/widgets/ShownRows.h"

namespace engine {
class ScrollView;
}

class FriendGrid {
public:
    static constexpr int kColumns = 4;
    static constexpr int kVisibleRows = 3;
    static constexpr int kBatch = 12;
    static constexpr float kBatchInterval = 0.5f;

    // Sizes the view's content for that many cells (top shown; at least the view's height) and lets it
    // scroll only when they do not fit in three rows.
    void size(engine::ScrollView* view, int cells);
    // The lower-left corner of cell i, the top row first.
    engine::Point cellPosition(int index) const;
    // The end of the batch that starts at next: twelve more, or the rest; next when none remain.
    static int batchEnd(int next, int total);

    // Starts a grid of no cells yet in the sized view; cells are made by build as they come near the view.
    void start(engine::ScrollView* view, ShownRows::Build build);
    // The next batch joins the grid (the player sees it grow as before); only the cells near the view are built.
    void grow(int total);
    // Forgets the cells (the caller empties the content node).
    void clear();
    int cellCount() const { return next; }
    engine::Node* cellAt(int index) const { return cells.rowAt(index); }

    ShownRows cells;
    int next = 0;  // cells laid out so far

    float columnWidth = 0;
    float rowHeight = 0;
    int rowCount = 0;
    float contentHeight = 0;
};
