// Builds the rows a scroll view shows and drops those that scrolled far out.
#include "shell/widgets/ShownRows.h"

#include <algorithm>
#include <vector>

ShownRows::~ShownRows() {
    if (m_view && m_view->getDelegate() == this) m_view->setDelegate(m_next);
}

void ShownRows::show(engine::ScrollView* view, int count, float rowHeight, Place place, Build build) {
    dropAll();
    if (view != m_view.get()) {
        if (m_view && m_view->getDelegate() == this) m_view->setDelegate(m_next);
        m_view = view;
        m_next = nullptr;
    }
    if (m_view && m_view->getDelegate() != this) {
        m_next = m_view->getDelegate();
        m_view->setDelegate(this);
    }
    m_count = std::max(count, 0);
    m_rowHeight = std::max(rowHeight, 0.0f);
    m_place = std::move(place);
    m_build = std::move(build);
    refresh();
}

void ShownRows::clear() {
    dropAll();
    m_count = 0;
}

void ShownRows::setCount(int count) {
    m_count = std::max(count, 0);
    refresh();
}

engine::Node* ShownRows::rowAt(int i) const {
    auto it = m_rows.find(i);
    return it == m_rows.end() ? nullptr : it->second.get();
}

std::size_t ShownRows::builtCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

std::vector<int> ShownRows::leftRows() const {
    std::vector<int> left;
    engine::Node* content = m_view ? m_view->getContainer() : nullptr;
    for (const auto& [i, row] : m_rows)
        if (row && row->getParent() != content) left.push_back(i);
    return left;
}

void ShownRows::drop(int i) {
    auto it = m_rows.find(i);
    if (it == m_rows.end()) return;
    engine::RefPtr<engine::Node> row = it->second;
    m_rows.erase(it);
    // A row something else took out (an answered mail) is not ours to show again.
    if (!row || !m_view || row->getParent() != m_view->getContainer()) return;
    row->removeFromParentAndCleanup(true);
    if (m_reuses && !m_dropping) m_spare.push_back(row);
}

void ShownRows::dropAll() {
    m_dropping = true;
    while (!m_rows.empty()) drop(m_rows.begin()->first);
    m_spare.clear();
    m_dropping = false;
}

// The first row whose bottom is below the band's top (rows go down as i grows).
int ShownRows::firstBelow(float top) const {
    int lo = 0, hi = m_count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_place(mid).y < top) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

// The last row whose top is above the band's bottom, or -1.
int ShownRows::lastAbove(float bottom) const {
    int lo = 0, hi = m_count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (m_place(mid).y + m_rowHeight > bottom) lo = mid + 1;
        else hi = mid;
    }
    return lo - 1;
}

void ShownRows::refresh() {
    if (m_updating || !m_view || !m_view->getContainer() || !m_place || !m_build) return;
    m_updating = true;
    int first = 0, last = -1;
    if (m_count > 0) {
        float scale = m_view->getZoomScale();
        if (scale <= 0) scale = 1;
        const float offset = m_view->getContentOffset().y;
        const float spare = m_rowHeight * kSpare;
        const float bottom = -offset / scale - spare;
        const float top = (-offset + m_view->getViewSize().height) / scale + spare;
        first = firstBelow(top);
        last = lastAbove(bottom);
    }
    std::vector<int> out;
    for (const auto& [i, row] : m_rows)
        if (i < first || i > last) out.push_back(i);
    for (int i : out) drop(i);
    for (int i = first; i <= last; ++i)
        if (!m_rows.count(i)) {
            // Recorded before it is made, so a scroll the row's making causes does not make it twice.
            m_rows[i] = nullptr;
            m_rows[i] = m_build(i);
        }
    // A far jump at the list's end leaves more rows than come in; the pool never outgrows a view.
    if (m_spare.size() > m_rows.size()) m_spare.resize(m_rows.size());
    m_updating = false;
}

void ShownRows::scrollViewDidScroll(engine::ScrollView* view) {
    refresh();
    if (m_next) m_next->scrollViewDidScroll(view);
}

void ShownRows::scrollViewDidZoom(engine::ScrollView* view) {
    refresh();
    if (m_next) m_next->scrollViewDidZoom(view);
}
