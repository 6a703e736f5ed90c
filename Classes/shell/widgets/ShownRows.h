// The rows of a scroll view's content that are in view (and a few beyond), built as they scroll in.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScrollView.h"

// A long list costs what the view shows: a window gives the row count, where row i goes and how to make
// it, and only the rows near the view exist as nodes in the content node; a row that scrolls far out is
// removed and made again when it comes back. It hears the view's scrolls as its delegate and hands them
// on to the delegate it found there.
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
    bool m_updating = false;
};
