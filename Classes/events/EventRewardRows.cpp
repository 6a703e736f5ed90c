// Filling the rows of the list pages.
#include "events/EventRewardRows.h"

#include "engine/core/Array.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"

namespace {
// Pairs the rows of a list page with a record's entries by tag: row tag k stands for entry k - 1.
// fill goes from tag to entry to show, fill and set the buttons, and entryOf goes back from a
// pressed button through its parent row to the same entry. Both must be given the same list in the
// same order, or a press would act on another entry.
constexpr int kButtonTag = 3;
}

void EventRewardRows::fill(engine::Node* area, int rows, const engine::Array* entries,
                           const std::function<int(engine::Ref* entry)>& state,
                           const std::function<void(engine::Node* row, engine::Ref* entry)>& fillRow,
                           engine::Ref* target, engine::SEL_CCControlHandler handler) {
    if (!area) return;
    // A null list counts as empty, so the rows are hidden and objectAtIndex is never reached.
    const unsigned count = entries ? entries->count() : 0;
    for (int k = 1; k <= rows; ++k) {
        engine::Node* row = area->getChildByTag(k);
        if (!row) continue;
        // With 5 row tags and 3 entries, rows 1 to 3 are shown and rows 4 and 5 hidden; entries
        // beyond the row count get no row.
        const bool shown = static_cast<unsigned>(k) <= count;
        row->setVisible(shown);
        if (!shown) continue;
        engine::Ref* entry = entries->objectAtIndex(static_cast<unsigned>(k - 1));
        fillRow(row, entry);
        auto* button = dynamic_cast<engine::ControlButton*>(row->getChildByTag(kButtonTag));
        if (!button) continue;
        switch (state(entry)) {
            case 1: ClaimButtonLook::claimable(button, target, handler); break;
            case 2: ClaimButtonLook::claimed(button); break;
            case 0: ClaimButtonLook::pending(button, engine::kControlStateDisabled, false); break;
            default: break;
        }
    }
}

engine::Ref* EventRewardRows::entryOf(engine::Ref* button, const engine::Array* entries) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node || !node->getParent() || !entries) return nullptr;
    // The tag is checked against both ends before the subtraction, so with 3 entries a row tagged
    // 0 or 4 gives null.
    const int tag = node->getParent()->getTag();
    return tag >= 1 && static_cast<unsigned>(tag) <= entries->count()
               ? entries->objectAtIndex(static_cast<unsigned>(tag - 1))
               : nullptr;
}
