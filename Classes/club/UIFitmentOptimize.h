// A cache of the second-generation shop's cells: every category's cells read at once.
#pragma once

#include <array>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

// Nothing creates it: the shop reads its cells a few rows per frame instead.
class UIFitmentOptimize : public engine::Ref {
public:
    static constexpr int kCategories = 8;

    // One cell per row on sale of each category, in the shop's category order.
    UIFitmentOptimize();
    static UIFitmentOptimize* create();

    // The cells of a category index; null for another index.
    engine::Array* cellsOf(int index) const;

private:
    std::array<engine::RefPtr<engine::Array>, kCategories>
        m_cells;  // wall, door, floor, dance, sound, bar, chair, ornament
};
