// The base of the mall's two goods pages.
#include "shop/UIItemRootLayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalWindows.h"
#include "shop/UIShopItemCellLayer.h"

// Fills a two-column grid with goods cells a few rows per update, so a long list is not built in
// one go. onEnter takes the cell size from the grid view and must run before showList, which
// places rows by it. showList clears the old cells, sizes the content and sets m_loading; update
// then calls loadItemObject until the goods run out. m_y and m_loaded carry the position from one
// step to the next.
void UIItemRootLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_gridView) {
        const engine::Size view = m_gridView->getViewSize();
        m_cellWidth = view.width / kColumns;
        m_cellHeight = view.height / kRowsPerStep;
        m_container = m_gridView->getContainer();
    }
    m_category = -1;
}

void UIItemRootLayer::releaseCell() {
    if (!m_container) return;
    // Walks a copy, since removing a cell changes the container's own child list.
    std::vector<engine::Node*> cells(m_container->getChildren().begin(), m_container->getChildren().end());
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) (*it)->removeFromParentAndCleanup(true);
}

void UIItemRootLayer::showList(int category, engine::Array* list) {
    if (m_category != -1) releaseCell();
    m_category = category;
    m_goods = list;
    const int n = list ? static_cast<int>(list->count()) : 0;
    if (n == 0 || !m_gridView) {
        // Nothing to show: no further cell of an earlier list is added either.
        m_loading = false;
        return;
    }
    const engine::Size view = m_gridView->getViewSize();
    const int rows = (n + kColumns - 1) / kColumns;
    // Never lower than the view, so a short list starts at its top: with rows of 100 and a view of
    // 300, 2 goods give height 300 and a first row at y 200.
    m_contentHeight = std::max(static_cast<float>(rows) * m_cellHeight, view.height);
    m_y = m_contentHeight;
    m_gridView->setContentSize(engine::Size(view.width, m_contentHeight));
    m_gridView->setContentOffset(engine::Point(0, -(m_contentHeight - view.height)));
    m_loaded = 0;
    m_loading = true;
}

void UIItemRootLayer::update(float) {
    if (m_loading) loadItemObject(kRowsPerStep);
}

void UIItemRootLayer::loadItemObject(int rows) {
    const int n = m_goods ? static_cast<int>(m_goods->count()) : 0;
    for (int r = 0; r < rows && m_loading; ++r) {
        m_y -= m_cellHeight;
        for (int column = 0; column < kColumns; ++column) {
            // Counts before it checks: 6 goods fill one step, and the next stops at 7 > 6.
            if (++m_loaded > n) {
                m_loading = false;
                break;
            }
            auto* cell = dynamic_cast<UIShopItemCellLayer*>(
                GlobalWindows::openSubUI(UIShopItemCellLayer::kLayoutFile, UIShopItemCellLayer::kClassName,
                                         UIShopItemCellLayerLoader::loader(), m_container.get()));
            if (!cell) continue;
            fillCell(cell, m_goods->objectAtIndex(static_cast<unsigned int>(m_loaded - 1)));
            m_x = m_cellWidth * static_cast<float>(column);
            cell->setPosition(engine::Point(m_x, m_y));
        }
    }
}
