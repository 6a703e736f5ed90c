// Row node of the row-by-row list.
#include "shell/widgets/CFScrollCellNode.h"

// Lays cells out side by side in one list row, whose size has to be set before setData because the
// columns are worked out from it.
CFScrollCellNode* CFScrollCellNode::createWithSize(const engine::Size& size) {
    auto* row = engine::createAutoreleased<CFScrollCellNode>();
    row->setContentSize(size);
    return row;
}

void CFScrollCellNode::setData(engine::Array* cells, int itemsPerRow) {
    if (!cells || itemsPerRow < 1) return;
    const engine::Size& row = getContentSize();
    const float column = row.width / static_cast<float>(itemsPerRow);
    int i = 0;
    for (engine::Ref* object : *cells) {
        auto* cell = dynamic_cast<engine::Node*>(object);
        if (!cell) continue;
        const engine::Size& size = cell->getContentSize();
        // In a row 300 wide with 3 columns, a cell 80 wide at i = 1 starts at 100 + 10 = 110.
        // Skipped objects do not advance i, so they leave no gap.
        cell->setPosition(engine::Point(i * column + (column - size.width) / 2, (row.height - size.height) / 2));
        addChild(cell, cell->getZOrder(), kFirstCellTag + i);
        ++i;
    }
}
