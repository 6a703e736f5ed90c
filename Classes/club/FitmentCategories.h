// The decoration shops' categories in their buttons' order, and the pace at which both read their cells.
#pragma once

#include <string_view>

struct FitmentCategories {
    static constexpr int kCount = 8;
    // The rows' type each category button lists.
    static constexpr const char* kTypes[kCount] = {"wall",  "door", "floor", "dance",
                                                   "sound", "bar",  "chair", "ornament"};
    // Cells are read a few rows a step, so that a long category does not stall the frame loop.
    static constexpr float kStepSeconds = 0.01f;

    // The type of the category at the index; null outside the categories.
    static constexpr const char* typeAt(int index) { return index >= 0 && index < kCount ? kTypes[index] : nullptr; }
    // The category listing the type, or -1.
    static constexpr int indexOf(std::string_view type) {
        for (int i = 0; i < kCount; ++i)
            if (type == kTypes[i]) return i;
        return -1;
    }
};
