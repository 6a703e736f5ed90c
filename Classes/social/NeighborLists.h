// Sorting and splitting of Neighbor arrays for the newer friends and nearby windows, and the list states' names.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Array.h"
#include "shell/widgets/CFScrollLayerDelegate.h"
#include "social/Neighbor.h"

namespace neighbor_lists {

// A new array of the Neighbor records of the arrays in order (anything else left out), sorted by the order
// with an unstable sort.
inline engine::Array* sorted(std::initializer_list<const engine::Array*> parts,
                             bool (*order)(engine::Ref*, engine::Ref*)) {
    std::vector<engine::Ref*> items;
    for (const engine::Array* part : parts)
        if (part)
            for (engine::Ref* item : *part)
                if (dynamic_cast<Neighbor*>(item)) items.push_back(item);
    std::sort(items.begin(), items.end(), order);
    auto* out = engine::Array::createWithCapacity(static_cast<unsigned>(items.size()));
    for (engine::Ref* item : items) out->addObject(item);
    return out;
}

inline engine::Array* byVip(std::initializer_list<const engine::Array*> parts) {
    return sorted(parts, Neighbor::equalNeighborVip);
}

// Men (gender other than 0) and women of the answer in its order, each then sorted vip highest first.
inline void split(const engine::Array* answer, engine::Array*& men, engine::Array*& women) {
    auto* m = engine::Array::create();
    auto* w = engine::Array::create();
    if (answer)
        for (engine::Ref* item : *answer)
            if (auto* n = dynamic_cast<Neighbor*>(item)) (n->gender != 0 ? m : w)->addObject(n);
    men = byVip({m});
    women = byVip({w});
}

inline const char* stateName(ScrollState state) {
    switch (state) {
        case ScrollStateNoData: return "ScrollStateNoData";
        case ScrollStateAddData: return "ScrollStateAddData";
        case ScrollStateReloadData: return "ScrollStateReloadData";
        case ScrollStateDataLoading: return "ScrollStateDataLoading";
        case ScrollStateDataEnd: return "ScrollStateDataEnd";
    }
    return "ScrollState?";
}

}  // namespace neighbor_lists
