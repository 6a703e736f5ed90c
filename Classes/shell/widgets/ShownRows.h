// The rows of a scroll view's content that are in view (and a few beyond), built as they scroll in.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

// A long list costs what the view shows: a window gives the row count, where row i goes and how to make
// it, and only the rows near the view exist as nodes in the content node; a row that scrolls far out is
// removed and made again when it comes back. A builder that asks for spare rows gets those that scrolled
// out back to fill again, so a scroll reads no layout. It hears the view's scrolls as its delegate and
// hands them on to the delegate it found there.
class ShownRows : public engine::ScrollViewDelegate {
public:
    // Rows built beyond each edge of the view, so a short drag shows no gap.
    static constexpr int kSpare = 2;
    // The lower-left corner of row i in the content node; it may not rise as i grows.
    using Place = std::function<engine::Point(int)>;
    // Makes row i in the content node, placed; null when index i has no row.
    using Build = std::function<engine::Node*(int)>;

    ShownRows() = default;
    ShownRows(const ShownRows&) = delete;
    ShownRows& operator=(const ShownRows&) = delete;
    ~ShownRows() override;

    // Drops the rows of the last list and builds those of this one that the view shows now; size the
    // view's content before.
    void show(engine::ScrollView* view, int count, float rowHeight, Place place, Build build);
    // Drops every row and forgets the list.
    void clear();
    // Builds what the view shows after the offset or the count changed (a list that grows keeps its rows).
    void setCount(int count);
    void refresh();

    int count() const { return m_count; }
    // Row i when it is built, else null.
    engine::Node* rowAt(int i) const;
    std::size_t builtCount() const;
    // The indices of built rows that something else took out of the content node since they were built.
    std::vector<int> leftRows() const;
    // For a builder: a row of that kind that scrolled out, back in the content node (its actions and timers
    // stopped) for the builder to fill for its new index and place; null when none is spare. Once a builder
    // asks, the rows leaving the view are kept, up to as many as the view holds, until the list is dropped.
    template <class Row>
    Row* spare();
    std::size_t spareCount() const { return m_spare.size(); }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    void drop(int i);
    void dropAll();
    int firstBelow(float top) const;
    int lastAbove(float bottom) const;

    engine::RefPtr<engine::ScrollView> m_view;
    engine::ScrollViewDelegate* m_next = nullptr;
    int m_count = 0;
    float m_rowHeight = 0;
    Place m_place;
    Build m_build;
    std::map<int, engine::RefPtr<engine::Node>> m_rows;  // a null entry: built, no row for that index
    std::vector<engine::RefPtr<engine::Node>> m_spare;   // rows that scrolled out, off the content node
    bool m_reuses = false;                               // the builder asks for spare rows
    bool m_dropping = false;                             // the whole list goes: nothing is kept
    bool m_updating = false;
};

template <class Row>
Row* ShownRows::spare() {
    m_reuses = true;
    engine::Node* content = m_view ? m_view->getContainer() : nullptr;
    if (!content) return nullptr;
    for (auto it = m_spare.begin(); it != m_spare.end(); ++it)
        if (auto* row = dynamic_cast<Row*>(it->get())) {
            // The content node holds it before the pool lets go.
            content->addChild(row);
            m_spare.erase(it);
            return row;
        }
    return nullptr;
}
