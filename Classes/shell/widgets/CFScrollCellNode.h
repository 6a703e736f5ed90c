// One row of a row-by-row list: its cells side by side, each centred in an equal column.
#pragma once

#include "engine/core/Array.h"
#include "engine/scene/Node.h"

class CFScrollCellNode : public engine::Node {
public:
    static constexpr int kFirstCellTag = 1000;

    static CFScrollCellNode* createWithSize(const engine::Size& size);
    // Cell i gets tag 1000 + i and the middle of column i of itemsPerRow columns; non-nodes are skipped.
    void setData(engine::Array* cells, int itemsPerRow);
};
