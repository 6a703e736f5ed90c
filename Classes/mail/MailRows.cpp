// A mailbox list whose rows are read from their layouts only near the view.
#include "mail/MailRows.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "social/SystemMsg.h"

// Shows an array as rows of a scroll view. show keeps the view and the array, computes the layout,
// then gives the row list callbacks that place and build row i on demand. These read m_items and
// m_layout when they run, not copies taken in show.
int MailRows::show(engine::ScrollView* view, engine::Array* items, int rowsPerView, Fill fill, int limit) {
    clear();
    if (!view || !view->getContainer() || !items) return 0;
    m_view = view;
    m_items = items;
    int count = static_cast<int>(items->count());
    if (limit >= 0) count = std::min(count, limit);
    m_layout = MailListLayout::of(view, count, rowsPerView);
    m_layout.applyTo(view);
    // The row list gets count, not m_layout.rows: 3 items at 7 a view make a layout of 7 rows, so
    // item 0 sits 6 row heights up.
    m_rows.show(
        view, count, m_layout.rowHeight, [this](int i) { return m_layout.placeOf(i); },
        [this, fill = std::move(fill)](int i) -> engine::Node* {
            // The list may have shrunk since it was shown.
            if (static_cast<unsigned>(i) >= m_items->count()) return nullptr;
            engine::Node* row = fill(*this, i, m_items->objectAtIndex(static_cast<unsigned>(i)));
            if (row) row->setPosition(m_layout.placeOf(i));
            return row;
        });
    return count;
}

// The view is kept, so content() still answers after a clear.
void MailRows::clear() {
    m_rows.clear();
    m_items = nullptr;
}

engine::Node* MailRows::content() const { return m_view ? m_view->getContainer() : nullptr; }

engine::Array* MailRows::systemMailAfterAnswers() const {
    if (!m_items) return nullptr;
    const std::vector<int> left = m_rows.leftRows();
    // Types 1, 0, 1, 0 with row 0 gone give items 1, 3, 2.
    auto kept = [&](int i, int type) {
        auto* mail = dynamic_cast<SystemMsg*>(m_items->objectAtIndex(static_cast<unsigned>(i)));
        return mail && mail->type == type && std::find(left.begin(), left.end(), i) == left.end();
    };
    engine::Array* out = engine::Array::create();
    const int n = static_cast<int>(m_items->count());
    for (int type : {0, 1})
        for (int i = 0; i < n; ++i)
            if (kept(i, type)) out->addObject(m_items->objectAtIndex(static_cast<unsigned>(i)));
    return out->count() > 0 ? out : nullptr;
}
