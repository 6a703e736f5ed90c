// Row-by-row list: row count and geometry, the drawing tick, and the base cell maker.
#include "shell/widgets/CFScrollLayer.h"

#include <algorithm>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/widgets/CFScrollCellNode.h"

// Turns an array of items into rows of cells in a scroll view, one row per scheduler tick, so the
// work for a long list is spread over time. loadingDataAry only keeps the items and tells the
// delegate; reloadData has to follow to work out the geometry and start the ticks. drawRow then
// fills the view from the top down, getting each cell from the overridable getNode, and reports
// progress to the delegate. The item cursor, rows left and row height are set by reloadData and
// used by drawRow.
CFScrollLayer* CFScrollLayer::create(const engine::Size& size, int visibleRows, int itemsPerRow) {
    auto* list = new CFScrollLayer();
    if (!list->init(size, std::max(visibleRows, 2), std::max(itemsPerRow, 2))) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

CFScrollLayer* CFScrollLayer::create(const engine::Size& size) { return create(size, 2, 2); }

CFScrollLayer* CFScrollLayer::create(const engine::Size& size, int /*count*/) { return create(size, 2, 2); }

CFScrollLayer::~CFScrollLayer() {
    // The scroll view is reference counted and may outlive the list, so it must not keep a pointer
    // to it.
    if (m_scrollView) m_scrollView->setDelegate(nullptr);
}

bool CFScrollLayer::init(const engine::Size& size, int visibleRows, int itemsPerRow) {
    if (!engine::Layer::init()) return false;
    m_visibleRows = std::max(visibleRows, 1);
    m_itemsPerRow = std::max(itemsPerRow, 1);
    m_viewSize = size;
    engine::Layer* container = engine::Layer::create();
    container->setTag(kContainerTag);
    m_scrollView = engine::RefPtr<engine::ScrollView>(engine::ScrollView::create(size, container));
    if (!m_scrollView) return false;
    m_scrollView->setAnchorPoint(engine::Point(0, 0));
    m_scrollView->setPosition(engine::Point(0, 0));
    m_scrollView->setContentSize(size);
    m_scrollView->setDelegate(this);
    m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(m_scrollView.get());
    return true;
}

namespace {
// Shared by all lists; while it is null, getNode passes no loader.
engine::NodeLoader* (*g_cellLoader)() = nullptr;
}

void CFScrollLayer::setCellLoader(engine::NodeLoader* (*loader)()) { g_cellLoader = loader; }

engine::Node* CFScrollLayer::getNode(engine::Ref* item) {
    auto* name = dynamic_cast<engine::String*>(item);
    // A null item also ends here, since the cast of a null pointer gives null.
    if (!name || name->empty()) return nullptr;
    return GlobalWindows::openNode(name->getCString(), nullptr, g_cellLoader ? g_cellLoader() : nullptr, nullptr);
}

void CFScrollLayer::loadingDataAry(engine::Array* items) {
    // Drawing stops before the array is replaced, because the cursor in drawRow belongs to the old
    // items. The delegate is told last, so it can call reloadData from the callback and find the
    // new ones.
    stopLoadData();
    m_items = engine::RefPtr<engine::Array>(items);
    changeState(ScrollStateAddData);
}

void CFScrollLayer::resetScrollView() {
    if (!m_scrollView) return;
    m_scrollView->getContainer()->removeAllChildrenWithCleanup(true);
    m_scrollView->setContentSize(m_viewSize);
    m_scrollView->setContentOffset(engine::Point(0, 0), false);
}

void CFScrollLayer::reloadData() {
    if (!m_scrollView) return;
    resetScrollView();
    m_nextItem = 0;
    // A whole multiple of the row length still gets one (empty) row more; short lists fill the view.
    m_rowsLeft = std::max(static_cast<int>(itemCount()) / m_itemsPerRow + 1, m_visibleRows);
    // The height is cut to a whole number: a view 305 high with 2 visible rows gives 152.
    m_rowHeight = static_cast<int>(m_viewSize.height / static_cast<float>(m_visibleRows));
    const float height = static_cast<float>(m_rowsLeft) * static_cast<float>(m_rowHeight);
    m_scrollView->setContentSize(engine::Size(m_viewSize.width, height));
    // The offset counts from the bottom of the content, so showing the top takes a negative one.
    // Five items, 2 to a row, make 3 rows; at 150 each in a view of 300 the offset is 300 - 450 =
    // -150.
    m_scrollView->setContentOffset(engine::Point(0, m_viewSize.height - height), false);
    m_rowSize = engine::Size(m_viewSize.width, static_cast<float>(m_rowHeight));
    schedule(schedule_selector(CFScrollLayer::drawRow), kRowInterval);
}

void CFScrollLayer::stopLoadData() { unschedule(schedule_selector(CFScrollLayer::drawRow)); }

bool CFScrollLayer::isLoadingRows() const {
    // The scheduler itself is asked, so there is no separate flag to keep in step with schedule
    // and unschedule.
    return engine::Director::getInstance()->getScheduler()->isScheduled(schedule_selector(CFScrollLayer::drawRow),
                                                                        this);
}

void CFScrollLayer::drawRow(float /*dt*/) {
    engine::RefPtr<CFScrollLayer> self(this);  // the delegate may drop the list
    changeState(ScrollStateDataLoading);
    // The delegate may have set new items or stopped the drawing; this tick then has nothing left to do.
    if (!isLoadingRows()) return;
    // The end comes one tick after the last row: with 3 rows, ticks 1 to 3 draw and tick 4 reports
    // it. Unscheduling goes first so that a reload started by the delegate is not cancelled.
    if (m_rowsLeft < 1) {
        stopLoadData();
        changeState(ScrollStateDataEnd);
        return;
    }
    const int count = static_cast<int>(itemCount());
    // Five items, 2 to a row, give 2, 2 and 1; past the end it is 0, which makes an empty row and
    // keeps m_items from being read, even when it is null.
    const int take = std::clamp(count - m_nextItem, 0, m_itemsPerRow);
    // Lowered before the row is placed, so 3 rows of 150 get y = 300, 150 and 0, from the top
    // down.
    --m_rowsLeft;
    engine::Array* cells = engine::Array::createWithCapacity(static_cast<unsigned int>(take));
    for (int i = 0; i < take; ++i) {
        engine::Node* cell = getNode(m_items->objectAtIndex(static_cast<unsigned int>(m_nextItem)));
        // The cursor moves on even when no cell was made, so such an item is passed over and not
        // tried again.
        ++m_nextItem;
        if (cell) cells->addObject(cell);
    }
    if (!m_scrollView) return;
    CFScrollCellNode* row = CFScrollCellNode::createWithSize(m_rowSize);
    row->setData(cells, m_itemsPerRow);
    row->setPosition(engine::Point(0, static_cast<float>(m_rowsLeft * m_rowHeight)));
    m_scrollView->getContainer()->addChild(row);
}

void CFScrollLayer::setScrollPosition(const engine::Point& point) {
    if (m_scrollView) m_scrollView->setPosition(point);
}

void CFScrollLayer::setScrollDirection(engine::ScrollViewDirection direction) {
    if (m_scrollView) m_scrollView->setDirection(direction);
}

engine::Point CFScrollLayer::getScrollPosition() const {
    return m_scrollView ? m_scrollView->getPosition() : engine::Point();
}

engine::Rect CFScrollLayer::getScrollRect() const {
    return m_scrollView ? m_scrollView->boundingBox() : engine::Rect();
}

engine::Node* CFScrollLayer::getScrollViewForNode() const {
    if (!m_scrollView) return nullptr;
    for (engine::Node* row : m_scrollView->getContainer()->getChildren())
        if (engine::Node* cell = row->getChildByTag(CFScrollCellNode::kFirstCellTag)) return cell;
    return nullptr;
}

void CFScrollLayer::changeState(ScrollState state) {
    if (m_delegate) m_delegate->recvScrollDataState(state);
}
