// A horizontal pager over full-window pages: follows the finger, settles on a page, dots show where it is.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/scene/Layer.h"
#include "shell/widgets/PagedScrollLayerDelegate.h"

class PagedScrollLayer : public engine::Layer {
public:
    static constexpr int kMaxIndicatorDots = 100;
    static constexpr float kDotSpacing = 16;
    static constexpr float kDotSize = 6;  // times the content scale factor
    static constexpr float kPageMoveSeconds = 0.3f;
    static constexpr int kMoveActionTag = 0x5061;

    // One dot as the last visit drew it.
    struct IndicatorDot {
        engine::Point position;
        engine::Color4B color;
        float size = 0;
    };

    static PagedScrollLayer* nodeWithLayers(engine::Array* pages, float widthOffset);
    ~PagedScrollLayer() override;
    bool initWithLayers(engine::Array* pages, float widthOffset);

    virtual PagedScrollLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PagedScrollLayerDelegate* delegate) { m_delegate = delegate; }
    virtual float getMinimumTouchLengthToSlide() const { return m_minimumTouchLengthToSlide; }
    virtual void setMinimumTouchLengthToSlide(float length) { m_minimumTouchLengthToSlide = length; }
    virtual float getMinimumTouchLengthToChangePage() const { return m_minimumTouchLengthToChangePage; }
    virtual void setMinimumTouchLengthToChangePage(float length) { m_minimumTouchLengthToChangePage = length; }
    virtual bool getStealTouches() const { return m_stealTouches; }
    virtual void setStealTouches(bool steal) { m_stealTouches = steal; }
    virtual bool getShowPagesIndicator() const { return m_showPagesIndicator; }
    virtual void setShowPagesIndicator(bool show) { m_showPagesIndicator = show; }
    virtual engine::Point getPagesIndicatorPosition() const { return m_pagesIndicatorPosition; }
    virtual void setPagesIndicatorPosition(const engine::Point& position) { m_pagesIndicatorPosition = position; }
    virtual int getCurrentScreen() const { return m_currentScreen; }
    virtual float getPagesWidthOffset() const { return m_pagesWidthOffset; }
    virtual void setPagesWidthOffset(float offset) { m_pagesWidthOffset = offset; }
    virtual float getMarginOffset() const { return m_marginOffset; }
    virtual void setMarginOffset(float offset) { m_marginOffset = offset; }
    virtual engine::Array* getPages() const { return m_pages.get(); }

    // True: any touch may start a drag; false: only touches in the bottom fifth of the window.
    void setTouchType(bool anywhere) { m_touchType = anywhere; }
    int getTotalScreens() const { return static_cast<int>(m_pages->count()); }

    // Page numbers at or past the page count are ignored.
    void moveToPage(int page);
    void selectPage(int page);
    void moveToPageEnded();
    void addPage(engine::Layer* page);
    void addPage(engine::Layer* page, int index);
    void removePage(engine::Layer* page);
    void removePageWithNumber(int page);
    engine::Point positionForPageWithNumber(int page) const;
    // The page nearest to the layer's present position (the point is not used).
    int pageNumberForPosition(const engine::Point& position) const;
    void updatePages();

    // Dots of the last visit, the current page's drawn again last; at most 100 grey dots around it.
    const std::vector<IndicatorDot>& getIndicatorDots() const { return m_dots; }

    void onExit() override;
    void visit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    PagedScrollLayer() = default;

private:
    static constexpr int kIdle = 0;
    static constexpr int kSliding = 1;

    bool isValidPage(int page) const { return page >= 0 && page < getTotalScreens(); }
    float pageStride() const { return getContentSize().width - m_pagesWidthOffset; }
    void drawIndicator();

    PagedScrollLayerDelegate* m_delegate = nullptr;  // not owned
    float m_minimumTouchLengthToSlide = 30;
    float m_minimumTouchLengthToChangePage = 100;
    bool m_stealTouches = true;
    bool m_showPagesIndicator = true;
    engine::Point m_pagesIndicatorPosition;
    int m_currentScreen = 0;
    float m_pagesWidthOffset = 0;
    float m_marginOffset = 0;
    engine::RefPtr<engine::Array> m_pages;
    float m_startSwipe = 0;
    int m_state = kIdle;
    bool m_stealingTouchInProgress = false;
    engine::RefPtr<engine::Touch> m_scrollTouch;
    bool m_touchType = true;
    std::vector<IndicatorDot> m_dots;
};
