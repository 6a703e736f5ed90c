// The address-keyed map: every key stays findable as others come and go, also across growth and wrap-around.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PointerMap.h"
#include "engine/core/Random.h"

using engine::PointerMap;

TEST(PointerMapTest, FindsWhatIsInAndNothingElseThroughInsertsAndErases) {
    engine::Random::seed(11);
    std::vector<int> objects(3000);
    PointerMap<const int*, int> map;
    std::map<const int*, int> expected;
    auto check = [&] {
        ASSERT_EQ(map.size(), expected.size());
        for (const int& object : objects) {
            const int* found = map.find(&object);
            auto want = expected.find(&object);
            ASSERT_EQ(found != nullptr, want != expected.end());
            if (found) {
                ASSERT_EQ(*found, want->second);
            }
        }
    };
    // Rounds of inserts then erases of random objects, so runs of neighbours form, wrap the table's end
    // and are broken up in the middle.
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 400; ++i) {
            const int* key = &objects[engine::Random::nextIndex(objects.size())];
            map[key] = round * 1000 + i;
            expected[key] = round * 1000 + i;
        }
        check();
        for (int i = 0; i < 300; ++i) {
            const int* key = &objects[engine::Random::nextIndex(objects.size())];
            map.erase(key);
            expected.erase(key);
        }
        check();
    }
    static const int stray = 0;
    map.erase(&stray);  // never in: nothing happens
    check();
    map.clear();
    expected.clear();
    check();
    map[&objects[0]] = 5;
    EXPECT_EQ(*map.find(&objects[0]), 5);
}
