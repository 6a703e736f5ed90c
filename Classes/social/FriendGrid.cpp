// The older friend grids' geometry.
#include "social/FriendGrid.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "shell/hub/RetinaTools.h"

// Computes where the cells of a four-column grid sit in a scroll view and lets the grid grow batch
// by batch. size has to run before start, because start and cellPosition use the measures it
// stores; each grow then moves the end on and passes it to the row keeper.
void FriendGrid::size(engine::ScrollView* view, int cells) {
    if (!view) return;
    const engine::Size viewSize = view->getViewSize();
    columnWidth = viewSize.width / kColumns;
    rowHeight = viewSize.height / kVisibleRows;
    // Rounds up to whole rows: 13 cells give (13 + 3) / 4 = 4 rows.
    rowCount = (std::max(cells, 0) + kColumns - 1) / kColumns;
    contentHeight = std::max(static_cast<float>(rowCount) * rowHeight, viewSize.height);
    view->setContentSize(engine::Size(viewSize.width, contentHeight));
    // Shows the top: content 400 high in a view of 300 gets the offset -100.
    view->setContentOffset(engine::Point(0, viewSize.height - contentHeight), false);
    view->setTouchEnabled(cells > kColumns * kVisibleRows);
}

engine::Point FriendGrid::cellPosition(int index) const {
    return engine::Point(static_cast<float>(index % kColumns) * columnWidth + RetinaTools::RetinaScale(25),
                         contentHeight - static_cast<float>(index / kColumns) * rowHeight - rowHeight);
}

// For a total of 30 the ends run 12, 24, 30 and then stay at 30; a total below next adds nothing.
int FriendGrid::batchEnd(int next, int total) { return next + std::clamp(total - next, 0, kBatch); }

void FriendGrid::start(engine::ScrollView* view, ShownRows::Build build) {
    next = 0;
    cells.show(
        view, 0, rowHeight, [this](int i) { return cellPosition(i); }, std::move(build));
}

void FriendGrid::grow(int total) {
    next = batchEnd(next, total);
    cells.setCount(next);
}

void FriendGrid::clear() {
    cells.clear();
    next = 0;
}
