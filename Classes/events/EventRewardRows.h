// The list pages' reward rows: one row per record entry, in order, the rows past the list hidden.
#pragma once

#include <functional>

#include "engine/core/Selectors.h"

namespace engine {
class Array;
class ControlButton;
class Node;
class Ref;
}  // namespace engine

class EventRewardRows {
public:
    // For row tags 1 to rows under the area: the row of an entry is shown and filled by fill(row,
    // entry), its button (tag 3) set by state(entry) (1 claimable with the handler, 2 claimed, 0 pending
    // and disabled, other values leave it); a row without an entry is hidden.
    static void fill(engine::Node* area, int rows, const engine::Array* entries,
                     const std::function<int(engine::Ref* entry)>& state,
                     const std::function<void(engine::Node* row, engine::Ref* entry)>& fillRow, engine::Ref* target,
                     engine::SEL_CCControlHandler handler);
    // The entry a row's button stands for: entry (row tag - 1), or null.
    static engine::Ref* entryOf(engine::Ref* button, const engine::Array* entries);
};
