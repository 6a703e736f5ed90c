// A scroll view of rows (or columns) made on demand by a data source; rows scrolled out are recycled.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

// One row; its index is set by the table. Data sources subclass it or add children to it.
class TableViewCell : public Node {
public:
    static constexpr unsigned int kInvalidIndex = 0xffffffffu;
    static TableViewCell* create();
    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Forgets the index; called when the cell goes to the reuse queue.
    virtual void reset() { m_idx = kInvalidIndex; }

private:
    unsigned int m_idx = kInvalidIndex;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Size of one cell; by default every cell has the size cellSizeForTable gives.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int /*idx*/) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* /*table*/) { return Size(); }
    // A cell for the index: one from dequeueCell when there is one, else a new autoreleased cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap: down and up on the same cell without the list moving.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    // The cell is about to leave the container for the reuse queue.
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

enum class TableViewFillOrder {
    TopDown,   // cell 0 at the top of a vertical table
    BottomUp,  // cell 0 at the bottom
};

// Vertical by default (Both counts as vertical); horizontal tables run left to right. Neither the data source
// nor the delegate is owned. The cell count is read by reloadData, insertCellAtIndex and removeCellAtIndex.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll-view delegate: it hears scrollViewDidScroll and scrollViewDidZoom.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(TableViewFillOrder order);
    TableViewFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Recycles every cell, reads the count and sizes again and makes the visible cells. The first load (and
    // the first after a change of direction or fill order) shows cell 0; later loads, inserts and removals
    // keep the view where it was (measured from cell 0's edge), brought inside the range.
    void reloadData();
    // A cell from the reuse queue (autoreleased, index reset), or null.
    TableViewCell* dequeueCell();
    // The cell now shown for the index, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // Asks the data source again for that cell when it is shown.
    void updateCellAtIndex(unsigned int idx);
    // After the data source gained (lost) the cell at idx: later cells move by one.
    void insertCellAtIndex(unsigned int idx);
    void removeCellAtIndex(unsigned int idx);
    // Scrolls the least needed to show the whole cell (its start when it is larger than the view).
    void scrollToCellIndex(unsigned int idx, bool animated);
    // The index under a point in world coordinates, or kInvalidIndex.
    unsigned int indexAtLocation(const Point& world) const;

    unsigned int getCellCount() const { return m_cellCount; }
    std::size_t usedCellCount() const { return m_cellsUsed.size(); }
    std::size_t freeCellCount() const { return m_cellsFree.size(); }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

protected:
    void onScroll() override;

private:
    bool isHorizontal() const { return getDirection() == ScrollViewDirection::Horizontal; }
    void updateCellPositions();
    // Sets the container's size; returns the offset that keeps the same rows in view.
    Point updateContentSize();
    Point cellOrigin(unsigned int idx) const;
    unsigned int indexFromDistance(float distance) const;
    void layoutCells();
    void recycle(TableViewCell* cell);
    void placeCell(unsigned int idx);
    void reindex(const std::map<unsigned int, RefPtr<TableViewCell>>& cells);
    void unhighlightTouched();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    TableViewFillOrder m_fillOrder = TableViewFillOrder::BottomUp;
    unsigned int m_cellCount = 0;
    std::vector<float> m_positions;  // m_positions[i]: distance of cell i's start from the table's start
    std::map<unsigned int, RefPtr<TableViewCell>> m_cellsUsed;
    std::vector<RefPtr<TableViewCell>> m_cellsFree;
    RefPtr<TableViewCell> m_touchedCell;
    bool m_loaded = false;
    ScrollViewDirection m_loadedDirection = ScrollViewDirection::None;
    TableViewFillOrder m_loadedOrder = TableViewFillOrder::BottomUp;
    bool m_layingOut = false;
};

}  // namespace engine
