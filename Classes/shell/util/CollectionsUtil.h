// Sorting an engine array in place with a caller's order.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Array;
}

class CollectionsUtil : public engine::Ref {
public:
    CollectionsUtil() = delete;

    // Non-zero when the first object belongs before the second.
    using Comparison = int (*)(const engine::Ref* first, const engine::Ref* second);

    // Sorts the array's elements in place; a careless comparison (one that is not a strict
    // ordering) gives some order of the same elements, never a read outside the array.
    static void sortArray(engine::Array* array, Comparison comparison);
};
