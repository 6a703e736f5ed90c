// Sorting engine arrays in place, also under a careless comparison.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Random.h"
#include "shell/util/CollectionsUtil.h"

namespace {

int value(const engine::Ref* r) { return static_cast<const engine::Integer*>(r)->getValue(); }
int ascending(const engine::Ref* a, const engine::Ref* b) { return value(a) < value(b); }
// True for equal elements too: not a strict ordering, which std::sort may follow out of the range.
int careless(const engine::Ref* a, const engine::Ref* b) { return value(a) <= value(b); }

std::vector<int> values(const engine::Array* array) {
    std::vector<int> out;
    for (const engine::Ref* r : *array) out.push_back(value(r));
    return out;
}

}  // namespace

TEST(CollectionsUtil, SortsInPlaceAndKeepsEveryElementAlive) {
    engine::Array* array = engine::Array::create();
    std::vector<int> expected;
    for (int i = 0; i < 300; ++i) {
        int v = engine::Random::nextInt(0, 20);
        expected.push_back(v);
        auto* boxed = new engine::Integer(v);
        array->addObject(boxed);
        boxed->release();  // the array holds the only reference
    }
    std::sort(expected.begin(), expected.end());
    CollectionsUtil::sortArray(array, ascending);
    EXPECT_EQ(values(array), expected);

    // Many equal elements under a comparison that is true for equals: same elements, some order, no crash.
    CollectionsUtil::sortArray(array, careless);
    std::vector<int> got = values(array);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);

    CollectionsUtil::sortArray(nullptr, ascending);
    CollectionsUtil::sortArray(array, nullptr);
    EXPECT_EQ(array->count(), 300u);
    engine::AutoreleasePool::getInstance()->clear();
}
