// The spinning wheel of texts both picker classes share: endless turning, snapping and the move-end post.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Dictionary;
}

class PickerWheel : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // Posted with the wheel as object when a release changed its selection.
    static constexpr const char* kMoveEndNotification = "VolvixDidMoveEnd";

    ~PickerWheel() override;

    virtual bool initWithData(engine::Array* items, float width, float rowHeight);
    virtual bool initWithDataAndFontPoint(engine::Array* items, float width, float rowHeight, float fontSize);
    void scrollViewDidScroll(engine::ScrollView* view) override;

    // Rebuilds the rows from the items and shows the wheel's first position again.
    void reloadData();
    // The text of the row the view shows as selected; empty when there is no such row.
    std::string loadRow() const;
    // Selects the first row (from row 3 up) showing the text, or row 3 when none does.
    void setRow(const std::string& text);
    void setScrollData(engine::Array* items);
    void setScrollViewPosition(const engine::Point& point);

    void scrollViewMoveEnd();
    void adjustScrollView();
    void updateCurrStr();

    // The stored selection (lags the shown row by 0.1 s after a release).
    const std::string& getCurrentText() const;
    engine::ScrollView* getScrollView() const { return m_scrollView.get(); }
    engine::Array* getItems() const { return m_items.get(); }
    // Row k (from the bottom) shows entry k.
    engine::Array* getRowItems() const { return m_rowItems.get(); }
    int getVisibleRows() const { return m_visibleRows; }
    float getRowHeight() const { return m_rowHeight; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Default size of the row labels.
    static float defaultFontSize();

protected:
    // visibleRows is also the number of wrap rows at each end; the selected row is the middle one.
    PickerWheel(int visibleRows, const char* fontName);

private:
    // Index in the row items of the selected row for a content offset.
    long selectedIndex() const;
    static std::string textOf(engine::Ref* item);

    const int m_visibleRows;
    const char* const m_fontName;
    engine::RefPtr<engine::String> m_currentText;
    engine::RefPtr<engine::ScrollView> m_scrollView;
    engine::RefPtr<engine::Array> m_items;
    engine::RefPtr<engine::Array> m_rowItems;
    float m_rowHeight = 0;
    float m_width = 0;
    float m_fontSize = 0;
    bool m_touchEnded = false;
};
