// How both party lists lay out their rows: one layout a party, a fixed share of the view high, the first on top.
#pragma once

#include <algorithm>

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/ui/ScrollView.h"
#include "party/Party.h"
#include "shell/hub/GlobalWindows.h"

struct PartyRowsLook {
    const char* file;  // the row's layout
    int perView;       // rows one view shows
    int minRows;       // a short list still counts this many
    float width;       // the content's width
    int firstTag;      // the first row's tag; the next rows count up
};

// Sizes the list's content for the parties, scrolls it to the top and adds one row R (read with loader L) a
// party; a row whose layout cannot be read, or an entry that is no party, is left out.
template <class R, class L>
void layPartyRows(engine::ScrollView* list, engine::Array* parties, const PartyRowsLook& look) {
    if (!list) return;
    const engine::Size view = list->getViewSize();
    const int rowHeight = static_cast<int>(view.height / look.perView);
    const int count = parties ? static_cast<int>(parties->count()) : 0;
    const int rows = std::max(count, look.minRows);
    const float height = static_cast<float>(rows * rowHeight);
    list->setContentSize(engine::Size(look.width, height));
    list->setContentOffset(engine::Point(0, view.height - height), false);
    for (int i = 0; i < count; ++i) {
        auto* party = dynamic_cast<Party*>(parties->objectAtIndex(static_cast<unsigned>(i)));
        auto* row =
            dynamic_cast<R*>(GlobalWindows::openSubUI(look.file, R::kClassName, L::loader(), list->getContainer()));
        if (!row || !party) continue;
        row->setPosition(engine::Point(0, static_cast<float>((rows - i - 1) * rowHeight)));
        row->setParty(party);
        row->setTag(look.firstTag + i);
    }
}
