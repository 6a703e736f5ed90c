// A table of storage icons, a fixed number laid out in rows ("cangkuscrollview.ccbi" a piece); nothing builds it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

// A layer holding a vertical table (800 x 420 at (150, 190)) of as many rows as its item count needs,
// per-row count icons to a row, 168 apart. Row 0 shows only the remainder of the count, its last icons
// hidden. While on stage it takes every touch at priority -129 and does nothing with them.
class UITabelView : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kItemCount = 111;
    static constexpr int kTouchPriority = -129;
    static constexpr const char* kIconLayoutFile = "cangkuscrollview.ccbi";

    // An empty layer.
    static UITabelView* create();
    // The layer with its table of 111 items for the widths (view width / child width icons a row).
    static UITabelView* create(float viewWidth, float childWidth);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void initInfo(float viewWidth, float childWidth);
    void setViewWidth(float width) { m_viewWidth = width; }
    void setChildWidth(float width) { m_childWidth = width; }
    // View width / child width, cut toward zero (0 for no child width).
    void setChildCountOfPerCells(float viewWidth, float childWidth);
    // Rows for the item count at the per-row count, rounded up.
    void setCellsCount();

    int getCellsCount() const { return m_rows; }
    int getChildCountOfPerCells() const { return m_perRow; }
    int getItemCount() const { return m_items; }
    engine::TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

private:
    bool initWithWidths(float viewWidth, float childWidth);

    int m_rows = 0;
    int m_perRow = 0;
    int m_items = 0;
    float m_viewWidth = 0, m_childWidth = 0;
    engine::TableView* m_table = nullptr;  // a child
};
