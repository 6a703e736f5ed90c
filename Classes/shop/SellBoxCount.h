// What both generations of the sell box hold and do alike: the item sold, the count chosen within 1 to
// the most allowed, and the name, count and total labels under each layout's names.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
}  // namespace engine

class ItemObj;

// Main thread only; a null label is passed over.
struct SellBoxCount {
    // The layout names of the three labels.
    struct Names {
        const char *name, *count, *total;
    };

    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::LabelTTF> count;
    engine::RefPtr<engine::LabelTTF> total;
    std::string code;
    int maximum = 0;
    int chosen = 1;
    int price = 0;  // the unit sell price

    // The binding table with the three labels added; the box adds its own members to it.
    MemberBindings bind(const Names& names, MemberBindings table = {});
    // The item's code and sell price, the count back at 1 and the item's name on its label.
    void take(const ItemObj& item, int most);
    // One more, or one less, within 1 to the maximum; false when the count stays.
    bool add();
    bool reduce();
    // The count and the total on their labels.
    void show(int n, long long sum) const;

    // Sells that many of the item with the code.
    static void sell(const std::string& code, int n);
};
