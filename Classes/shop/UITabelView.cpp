// A table of storage icons.
#include "shop/UITabelView.h"

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalWindows.h"
#include "shop/UIStorageItemIconLayer.h"

// Lays out a fixed number of icons as the rows of a table, acting as the table's own data source.
// The two widths give the icons per row, that and the item count give the rows, and the table asks
// for both through the callbacks below. The count and widths must therefore be set before the
// table loads. Rows are built when the table asks for them, and a cell it hands back is reused
// with new item numbers.
UITabelView* UITabelView::create() { return engine::createAutoreleased<UITabelView>(); }

UITabelView* UITabelView::create(float viewWidth, float childWidth) {
    // The layer joins the autorelease pool only after both steps succeed, so a failure can delete
    // it directly.
    auto* view = new UITabelView();
    if (view->init() && view->initWithWidths(viewWidth, childWidth)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool UITabelView::init() { return engine::Layer::init(); }

bool UITabelView::initWithWidths(float viewWidth, float childWidth) {
    // Set first, because initInfo works out the row count from it.
    m_items = kItemCount;
    initInfo(viewWidth, childWidth);
    m_table = engine::TableView::create(this, engine::Size(800, 420));
    if (!m_table) return false;
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setDelegate(this);
    m_table->setPosition(engine::Point(150, 190));
    addChild(m_table);
    m_table->reloadData();
    return true;
}

void UITabelView::initInfo(float viewWidth, float childWidth) {
    setViewWidth(viewWidth);
    setChildWidth(childWidth);
    setChildCountOfPerCells(viewWidth, childWidth);
    setCellsCount();
}

void UITabelView::setChildCountOfPerCells(float viewWidth, float childWidth) {
    // Widths 800 and 168 give 4 icons a row, the part left over staying empty. A child width of 0
    // or less gives 0, which in turn gives no rows.
    m_perRow = childWidth > 0 ? static_cast<int>(viewWidth / childWidth) : 0;
}

// Adding one less than the row size rounds up: 111 items at 4 a row give 114 / 4 = 28 rows.
void UITabelView::setCellsCount() { m_rows = m_perRow > 0 ? (m_items + m_perRow - 1) / m_perRow : 0; }

void UITabelView::onEnter() {
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void UITabelView::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

bool UITabelView::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

engine::Size UITabelView::cellSizeForTable(engine::TableView*) { return engine::Size(800, 211); }

unsigned int UITabelView::numberOfCellsInTableView(engine::TableView*) { return static_cast<unsigned int>(m_rows); }

engine::TableViewCell* UITabelView::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        engine::logText(engine::LogLevel::Debug, "!cell");
        cell = engine::TableViewCell::create();
        for (int i = 0; i < m_perRow; ++i) {
            engine::Node* icon = GlobalWindows::openSubUI(kIconLayoutFile, UIStorageItemIconLayer::kClassName,
                                                          UIStorageItemIconLayerLoader::loader(), nullptr);
            // An icon that fails to load leaves its tag unused, which is why the loops below test
            // each lookup.
            if (!icon) continue;
            icon->setTag(i);
            icon->setAnchorPoint(engine::Point(0, 0));
            icon->setPosition(engine::Point(static_cast<float>(i) * 168 + 80, 100));
            cell->addChild(icon);
        }
    }
    // Each icon carries the item it stands for.
    for (int i = 0; i < m_perRow; ++i)
        if (engine::Node* icon = cell->getChildByTag(i)) {
            // The pointer holds a plain number and must not be dereferenced: at 4 a row, icon 1 of
            // row 2 carries 9.
            icon->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(idx * m_perRow + i)));
            // A reused cell may have served row 0 with icons hidden, so they are shown again
            // first.
            icon->setVisible(true);
        }
    // Row 0 holds the remainder: its last icons stay hidden.
    const int remainder = m_perRow > 0 ? m_items % m_perRow : 0;
    // With 111 items at 4 a row the remainder is 3, so tag 3 is hidden; at 3 a row it is 0 and the
    // row stays full.
    if (idx == 0 && remainder != 0)
        for (int tag = m_perRow - 1; tag >= remainder; --tag)
            if (engine::Node* icon = cell->getChildByTag(tag)) icon->setVisible(false);
    return cell;
}
