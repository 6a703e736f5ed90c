// Sorting an engine array in place with a caller's order.
#include "shell/util/CollectionsUtil.h"

#include <algorithm>
#include <vector>

#include "engine/core/Array.h"

void CollectionsUtil::sortArray(engine::Array* array, Comparison comparison) {
    if (!array || !comparison || array->count() < 2) return;
    // std::sort may run past the ends under a comparison that is true for equal elements; the merge
    // sort never leaves the range, and a stable order is one of the orders an unstable sort may give.
    std::vector<engine::Ref*> items(array->begin(), array->end());
    std::stable_sort(items.begin(), items.end(),
                     [comparison](const engine::Ref* a, const engine::Ref* b) { return comparison(a, b) != 0; });
    // Hold every element while the array is refilled so that none is freed in between.
    for (engine::Ref* item : items) item->retain();
    array->removeAllObjects();
    for (engine::Ref* item : items) array->addObject(item);
    for (engine::Ref* item : items) item->release();
}
