// Table view: cell positions from the data source's sizes, visible range from the offset, a reuse queue.
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Shows a long list with only the cells in view alive. reloadData reads the count and sizes into
// m_positions, sizes the container and sets an offset; each offset change reaches onScroll and
// layoutCells, which turns the offset into an index range, recycles cells outside it and asks the
// data source for the absent ones. Cells pass between m_cellsUsed, keyed by index, and the
// m_cellsFree queue. Position lookups rely on m_cellCount and m_positions being updated together.
// The touch handlers add highlight and tap on top of the base class's dragging.
TableViewCell* TableViewCell::create() { return createAutoreleased<TableViewCell>(); }

// Nothing is loaded here: the cell count stays 0, and no cell is made, until reloadData or an
// insert reads the count from the data source.
TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    if (table->initWithViewSize(viewSize, container)) {
        table->m_dataSource = dataSource;
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(ScrollViewDirection::Vertical);
    return true;
}

// One object is kept under two pointers: cell events go through m_tableDelegate, scroll and zoom
// events through the base class. The base setter is not virtual, so calling it through a
// ScrollView pointer changes only the scroll side.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    // With no cells shown there is nothing to rearrange; the next reloadData sees that the order
    // differs from m_loadedOrder and starts at cell 0.
    if (!m_cellsUsed.empty()) reloadData();
}

// Builds running sums with one extra entry for the end: sizes 50, 30, 40 give 0, 50, 80, 120. The
// extra entry lets m_positions[idx + 1] work for the last cell and holds the total length.
// m_cellCount must be set before this runs.
void TableView::updateCellPositions() {
    m_positions.assign(static_cast<std::size_t>(m_cellCount) + 1, 0.0f);
    float at = 0;
    for (unsigned int i = 0; i < m_cellCount; ++i) {
        m_positions[i] = at;
        Size s = m_dataSource ? m_dataSource->tableCellSizeForIndex(this, i) : Size();
        // A negative size from the data source would fold the list over itself.
        at += std::max(0.0f, isHorizontal() ? s.width : s.height);
    }
    m_positions[m_cellCount] = at;
}

Point TableView::updateContentSize() {
    float total = m_positions.empty() ? 0.0f : m_positions.back();
    // The old height and offset are read before setContentSize, since the correction below needs
    // the values from before the change.
    float oldHeight = getContentSize().height;
    Point offset = getContentOffset();
    if (isHorizontal()) {
        setContentSize(Size(total, getViewSize().height));
        return offset;
    }
    setContentSize(Size(getViewSize().width, total));
    // Top-down rows are placed from the container's top, so the view keeps its distance from the top.
    if (m_fillOrder == TableViewFillOrder::TopDown) offset.y -= total - oldHeight;
    return offset;
}

// Gives the cell's bottom-left corner in the container. Top-down flips the axis: with three rows
// of 50 the height is 150, so cell 0 sits at 150 - 50 = 100 and cell 2 at 150 - 150 = 0. The
// container must already have its new size.
Point TableView::cellOrigin(unsigned int idx) const {
    if (isHorizontal()) return Point(m_positions[idx], 0);
    if (m_fillOrder == TableViewFillOrder::TopDown) return Point(0, getContentSize().height - m_positions[idx + 1]);
    return Point(0, m_positions[idx]);
}

// Needs at least one cell, as the clamp range is empty otherwise; both callers check first.
// Distances outside the table give the first or last cell.
unsigned int TableView::indexFromDistance(float distance) const {
    // The last cell whose start is at or before the distance.
    auto it = std::upper_bound(m_positions.begin(), m_positions.begin() + m_cellCount, distance);
    // With starts 0, 50, 100 a distance of 50 finds the entry 100 at index 2, less one gives cell
    // 1. A negative distance gives -1, hence the signed type and the clamp.
    long i = static_cast<long>(it - m_positions.begin()) - 1;
    return static_cast<unsigned int>(std::clamp(i, 0L, static_cast<long>(m_cellCount) - 1));
}

unsigned int TableView::indexAtLocation(const Point& world) const {
    if (m_cellCount == 0 || !getContainer()) return TableViewCell::kInvalidIndex;
    Point p = getContainer()->convertToNodeSpace(world);
    float d = isHorizontal() ? p.x : m_fillOrder == TableViewFillOrder::TopDown ? getContentSize().height - p.y : p.y;
    // The end is exclusive, and points outside are rejected here because indexFromDistance would
    // clamp them to a real cell.
    if (d < 0 || d >= m_positions[m_cellCount]) return TableViewCell::kInvalidIndex;
    return indexFromDistance(d);
}

void TableView::recycle(TableViewCell* cell) {
    // The map may hold the last reference, so this one keeps the cell alive from the erase until
    // the queue takes it.
    RefPtr<TableViewCell> keep(cell);
    if (m_touchedCell == cell) unhighlightTouched();
    if (m_tableDelegate) m_tableDelegate->tableCellWillRecycle(this, cell);
    // The erase finds the entry by the cell's own index, so it has to come before reset, which
    // forgets that index. The delegate call above also still sees the index.
    m_cellsUsed.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    m_cellsFree.push_back(keep);
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFree.empty()) return nullptr;
    TableViewCell* cell = m_cellsFree.back().get();
    // Popping drops the queue's reference; the retain and autorelease pair keeps the cell valid
    // for the caller until the pool drains.
    cell->retain();
    cell->autorelease();
    m_cellsFree.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    auto it = m_cellsUsed.find(idx);
    return it == m_cellsUsed.end() ? nullptr : it->second.get();
}

void TableView::placeCell(unsigned int idx) {
    if (!m_dataSource || idx >= m_cellCount) return;
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    // The slot stays empty, so the next layout that covers this index asks the data source again.
    if (!cell) return;
    RefPtr<TableViewCell> keep(cell);
    // One node can stand in only one place. Accepting a cell already shown for another index would
    // put it in the map twice under a single stored index.
    for (const auto& [used, c] : m_cellsUsed)
        if (c.get() == cell && used != idx) {
            log(LogLevel::Error, "TableView: data source returned the cell shown for %u as cell %u", used, idx);
            return;
        }
    // A cell the data source took from the queue by hand, or one of its own, leaves the queue.
    m_cellsFree.erase(std::remove(m_cellsFree.begin(), m_cellsFree.end(), keep), m_cellsFree.end());
    cell->setIdx(idx);
    // cellOrigin returns a bottom-left corner, so the anchor must be there too.
    cell->setAnchorPoint(Point(0, 0));
    cell->setPosition(cellOrigin(idx));
    // A cell already in the container is only moved; one that sits under another parent is
    // detached first, without cleanup.
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    m_cellsUsed[idx] = keep;
}

void TableView::layoutCells() {
    // Recycling and placing call the delegate and the data source, which may scroll the table; the
    // flag stops a nested pass from changing m_cellsUsed during this one.
    if (m_layingOut || !getContainer()) return;
    m_layingOut = true;
    bool any = m_cellCount > 0;
    unsigned int first = 0, last = 0;
    if (any) {
        // Offsets are in scaled units while m_positions is unscaled, so the visible edges are
        // divided by the zoom.
        float s = getZoomScale();
        if (s <= 0) s = 1;
        Point off = getContentOffset();
        Size view = getViewSize();
        float lo, hi;
        if (isHorizontal()) {
            lo = -off.x / s;
            hi = (-off.x + view.width) / s;
        } else {
            float bottom = -off.y / s, top = (-off.y + view.height) / s;
            if (m_fillOrder == TableViewFillOrder::TopDown) {
                float h = getContentSize().height;
                // Top-down distances run from the container's top. With height 500, view height
                // 120 and offset -380, bottom is 380 and top 500, so lo is 0 and hi 120; rows of
                // 50 then give cells 0 to 2.
                lo = h - top;
                hi = h - bottom;
            } else {
                lo = bottom;
                hi = top;
            }
        }
        // When the view lies wholly outside the table, the clamped indices would still name a
        // cell, so this flag makes the pass recycle everything and place nothing.
        any = hi > 0 && lo < m_positions[m_cellCount];
        first = indexFromDistance(lo);
        last = indexFromDistance(hi);
    }
    // The cells are collected first because recycle erases from m_cellsUsed, which would
    // invalidate the loop's iterator.
    std::vector<TableViewCell*> out;
    for (const auto& [idx, cell] : m_cellsUsed)
        if (!any || idx < first || idx > last) out.push_back(cell.get());
    for (TableViewCell* cell : out) recycle(cell);
    if (any)
        for (unsigned int i = first; i <= last; ++i)
            if (!cellAtIndex(i)) placeCell(i);
    m_layingOut = false;
}

void TableView::onScroll() {
    // Cells are laid out before the base class tells the delegate, so the delegate can look up
    // cells for the new offset.
    layoutCells();
    ScrollView::onScroll();
}

void TableView::reloadData() {
    std::vector<TableViewCell*> all;
    for (const auto& [idx, cell] : m_cellsUsed) all.push_back(cell.get());
    for (TableViewCell* cell : all) recycle(cell);
    // The order matters: the count sizes m_positions, whose last entry sizes the container, whose
    // size sets the range used by clampOffset.
    m_cellCount = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    updateCellPositions();
    Point offset = clampOffset(updateContentSize());
    if (!m_loaded || m_loadedDirection != getDirection() || m_loadedOrder != m_fillOrder) {
        // Show cell 0: at the left, at the top (top-down) or at the bottom (bottom-up).
        if (isHorizontal()) offset = maxContainerOffset();
        else if (m_fillOrder == TableViewFillOrder::TopDown) offset = Point(0, minContainerOffset().y);
        else offset = Point(0, maxContainerOffset().y);
        m_loaded = true;
        m_loadedDirection = getDirection();
        m_loadedOrder = m_fillOrder;
    }
    // The offset change also runs onScroll, which creates the visible cells.
    setContentOffset(offset, false);
}

// Keeps each cell's stored index equal to its map key, which recycle depends on. Cells pushed past
// the new count get no position, since m_positions has no entry for them; the next layout recycles
// them.
void TableView::reindex(const std::map<unsigned int, RefPtr<TableViewCell>>& cells) {
    m_cellsUsed = cells;
    for (auto& [idx, cell] : m_cellsUsed) {
        cell->setIdx(idx);
        if (idx < m_cellCount) cell->setPosition(cellOrigin(idx));
    }
}

void TableView::insertCellAtIndex(unsigned int idx) {
    if (!m_dataSource) return;
    unsigned int count = m_dataSource->numberOfCellsInTableView(this);
    if (idx >= count) return;
    std::map<unsigned int, RefPtr<TableViewCell>> moved;
    // Inserting at 2 turns shown cells 1, 2, 3 into 1, 3, 4. The gap at 2 is filled by the layout
    // that setContentOffset triggers.
    for (const auto& [i, cell] : m_cellsUsed) moved[i >= idx ? i + 1 : i] = cell;
    m_cellCount = count;
    updateCellPositions();
    Point offset = clampOffset(updateContentSize());
    reindex(moved);
    setContentOffset(offset, false);
}

void TableView::removeCellAtIndex(unsigned int idx) {
    if (!m_dataSource || idx >= m_cellCount) return;
    // Recycled before the shift, so that its key is free: removing 2 from 1, 2, 3 leaves 1 and the
    // old 3 as 2.
    if (TableViewCell* cell = cellAtIndex(idx)) recycle(cell);
    std::map<unsigned int, RefPtr<TableViewCell>> moved;
    for (const auto& [i, cell] : m_cellsUsed) moved[i > idx ? i - 1 : i] = cell;
    m_cellCount = m_dataSource->numberOfCellsInTableView(this);
    updateCellPositions();
    Point offset = clampOffset(updateContentSize());
    reindex(moved);
    setContentOffset(offset, false);
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (idx >= m_cellCount) return;
    if (TableViewCell* cell = cellAtIndex(idx)) {
        // The recycled cell goes to the back of the queue, where dequeueCell takes from, so the
        // data source can get the same cell back. Sizes are not read again.
        recycle(cell);
        placeCell(idx);
    } else {
        layoutCells();
    }
}

void TableView::scrollToCellIndex(unsigned int idx, bool animated) {
    if (idx >= m_cellCount) return;
    float s = getZoomScale();
    Point origin = cellOrigin(idx) * s;
    float length = (m_positions[idx + 1] - m_positions[idx]) * s;
    Point off = getContentOffset();
    Size view = getViewSize();
    if (isHorizontal()) {
        float start = origin.x, end = origin.x + length;
        // Both conditions hold only for a column wider than the view; the second then wins. For a
        // column from 100 to 400 in a view of 200, offset 0 becomes -200, then -100, showing its
        // left edge.
        if (end > -off.x + view.width) off.x = view.width - end;
        if (start < -off.x) off.x = -start;
    } else {
        float bottom = origin.y, top = origin.y + length;
        bool topFirst = m_fillOrder == TableViewFillOrder::TopDown;
        // The cell's start edge wins when the cell is larger than the view.
        if (topFirst) {
            if (bottom < -off.y) off.y = -bottom;
            if (top > -off.y + view.height) off.y = view.height - top;
        } else {
            if (top > -off.y + view.height) off.y = view.height - top;
            if (bottom < -off.y) off.y = -bottom;
        }
    }
    setContentOffset(clampOffset(off), animated);
}

void TableView::unhighlightTouched() {
    // The member is cleared before the delegate is called, so a nested call finds nothing to
    // unhighlight and the cell is reported once.
    RefPtr<TableViewCell> cell = m_touchedCell;
    m_touchedCell = nullptr;
    if (cell && m_tableDelegate) m_tableDelegate->tableCellUnhighlight(this, cell.get());
}

bool TableView::ccTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::ccTouchBegan(touch, event)) return false;
    unsigned int idx = indexAtLocation(touch->getLocation());
    // An index can be valid while no cell is shown for it, as when the data source returned null.
    if (TableViewCell* cell = idx == TableViewCell::kInvalidIndex ? nullptr : cellAtIndex(idx)) {
        m_touchedCell = cell;
        if (m_tableDelegate) m_tableDelegate->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::ccTouchMoved(Touch* touch, Event* event) {
    // The base class goes first because it tracks the movement that isTouchMoved reports. Once the
    // drag threshold is passed the cell is let go, and the release is no longer a tap.
    ScrollView::ccTouchMoved(touch, event);
    if (m_touchedCell && isTouchMoved()) unhighlightTouched();
}

void TableView::ccTouchEnded(Touch* touch, Event* event) {
    RefPtr<TableView> self(this);  // the delegate may close the window holding the table
    if (touch == getTrackedTouch() && m_touchedCell) {
        RefPtr<TableViewCell> cell = m_touchedCell;
        unhighlightTouched();
        unsigned int idx = indexAtLocation(touch->getLocation());
        // The lookup is repeated at release, after the unhighlight callback, so a finger that slid
        // onto a neighbouring cell within the drag threshold does not count as a tap.
        if (!isTouchMoved() && idx != TableViewCell::kInvalidIndex && cellAtIndex(idx) == cell.get() && m_tableDelegate)
            m_tableDelegate->tableCellTouched(this, cell.get());
    }
    // The base class runs last, since the check above needs the touch to be still tracked.
    ScrollView::ccTouchEnded(touch, event);
}

void TableView::ccTouchCancelled(Touch* touch, Event* event) {
    // A cancel removes the highlight without reporting a tap, and other touches leave it alone.
    if (touch == getTrackedTouch()) unhighlightTouched();
    ScrollView::ccTouchCancelled(touch, event);
}

}  // namespace engine
