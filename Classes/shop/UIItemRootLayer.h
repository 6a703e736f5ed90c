// The base of the mall's two goods pages: the chosen category button and the grid of the chosen category, three rows per 0.05 s.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "shell/hub/BaseWin.h"
#include "shop/ItemButtonOwner.h"

namespace engine {
class ScrollView;
}
class UIShopItemCellLayer;

// A goods page: a column of category buttons (UIItemButtonNode, which find the page through the hub's
// goods-page pointer) and a grid of goods cells (UIShopItemCellLayer, "shop_item_cell.ccbi"), two columns
// with three rows in view. A derived page lists the goods of a category (createItemCell) and fills each
// cell (fillCell); the grid below is the same on both pages. Main thread only.
class UIItemRootLayer : public BaseWin, public ItemButtonOwner {
public:
    static constexpr int kRowsPerStep = 3;
    static constexpr int kColumns = 2;
    static constexpr float kStepSeconds = 0.05f;

    void setCurrentItemButtonNode(UIItemButtonNode* node) override { m_currentButton = node; }
    UIItemButtonNode* getCurrentItemButtonNode() const override { return m_currentButton; }

    void onEnter() override;
    // One load step while the grid loads.
    void update(float dt) override;
    // Up to this many rows of cells more; loading stops after the last goods.
    void loadItemObject(int rows);
    // Every cell of the grid goes, the last first.
    void releaseCell();

    int getCategory() const { return m_category; }
    bool isLoading() const { return m_loading; }
    int getLoadedCount() const { return m_loaded; }
    float getContentHeight() const { return m_contentHeight; }
    engine::Array* getGoods() const { return m_goods.get(); }
    engine::ScrollView* getGridView() const { return m_gridView.get(); }
    engine::ScrollView* getButtonView() const { return m_buttonView.get(); }
    engine::Node* getGridContainer() const { return m_container.get(); }

protected:
    // The grid starts over on the list: the previous category's cells go (when one was shown), the view
    // is sized for the list and its top shown, and loading starts; an empty list loads nothing.
    void showList(int category, engine::Array* list);
    virtual void fillCell(UIShopItemCellLayer* cell, engine::Ref* goods) = 0;

    engine::RefPtr<engine::ScrollView> m_gridView;    // "m_ScrollView"
    engine::RefPtr<engine::ScrollView> m_buttonView;  // "m_pItemButtonScrollView"

private:
    UIItemButtonNode* m_currentButton = nullptr;  // a child of the button view, not held
    engine::RefPtr<engine::Node> m_container;
    engine::RefPtr<engine::Array> m_goods;
    int m_category = -1;
    int m_loaded = 0;
    bool m_loading = false;
    float m_x = 0, m_y = 0;
    float m_contentHeight = 0;
    float m_cellWidth = 0, m_cellHeight = 0;
};
