// A vertical list that turns its items into rows of cells one row per 0.1 s, inside an engine scroll view.
#pragma once

#include "engine/core/Array.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "shell/widgets/CFScrollLayerDelegate.h"

namespace engine {
class NodeLoader;
}

class CFScrollLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static constexpr int kContainerTag = 3003;
    static constexpr float kRowInterval = 0.1f;

    // Counts below 2 become 2; the shorter creators make 2 visible rows of 2 items.
    static CFScrollLayer* create(const engine::Size& size, int visibleRows, int itemsPerRow);
    static CFScrollLayer* create(const engine::Size& size);
    static CFScrollLayer* create(const engine::Size& size, int count);
    // The loader a base cell reads its layout with under "RoleAnimations"; the club's figure loader, which
    // the shell's navigation hands over at start-up.
    static void setCellLoader(engine::NodeLoader* (*loader)());
    ~CFScrollLayer() override;

    virtual bool init(const engine::Size& size, int visibleRows, int itemsPerRow);
    // One cell for an item; none leaves the cell out. The base reads the layout file the item names.
    virtual engine::Node* getNode(engine::Ref* item);
    void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
    void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}

    // Keeps the items (stopping any drawing) and tells the delegate ScrollStateAddData.
    void loadingDataAry(engine::Array* items);
    // Empties the view, works out the rows and draws one row every 0.1 s.
    void reloadData();
    void resetScrollView();
    void stopLoadData();

    void setDelegate(CFScrollLayerDelegate* delegate) { m_delegate = delegate; }
    CFScrollLayerDelegate* getDelegate() const { return m_delegate; }
    void setScrollPosition(const engine::Point& point);
    void setScrollDirection(engine::ScrollViewDirection direction);
    const engine::Size& getScrollViewSize() const { return m_viewSize; }
    engine::Point getScrollPosition() const;
    engine::Rect getScrollRect() const;
    // The first cell tagged 1000 in the first row that has one; what the guide points at.
    engine::Node* getScrollViewForNode() const;
    void changeState(ScrollState state);

    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    int getVisibleRows() const { return m_visibleRows; }
    int getItemsPerRow() const { return m_itemsPerRow; }
    int getRowHeight() const { return m_rowHeight; }
    bool isLoadingRows() const;

protected:
    CFScrollLayer() = default;

private:
    void drawRow(float dt);
    unsigned int itemCount() const { return m_items ? m_items->count() : 0; }

    CFScrollLayerDelegate* m_delegate = nullptr;  // not owned
    int m_visibleRows = 2;
    int m_itemsPerRow = 2;
    engine::Size m_viewSize;
    int m_rowsLeft = 0;
    int m_nextItem = 0;
    engine::Size m_rowSize;
    int m_rowHeight = 0;
    engine::RefPtr<engine::ScrollView> m_scrollView;
    engine::RefPtr<engine::Array> m_items;
};
