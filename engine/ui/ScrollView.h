// A window onto a larger container that the player drags; it coasts after release and bounces back at edges.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollViewDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the content offset (drag, coasting, animation, code).
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

// The scroll view's own node size is its view size; getContentSize/setContentSize on the ScrollView name the
// container's size. Children added to (removed from) the scroll view go into (come out of) the container. The content offset is the
// container's position: (0, 0) shows the container's bottom-left corner at the view's bottom-left corner.
class ScrollView : public Layer {
public:
    static constexpr float kAnimationDuration = 0.1f;  // animated offsets and the bounce back, seconds
    static constexpr float kDragThreshold = 5.0f;      // design units a finger travels before the content follows
    static constexpr float kDecelerationRate = 0.95f;  // velocity kept per 1/60 s while coasting
    static constexpr float kOverscrollDamping = 0.5f;  // velocity kept per 1/60 s while coasting past an edge
    static constexpr float kStopSpeed = 1.0f;          // units per 1/60 s below which coasting stops
    static constexpr float kMaxOverscroll = 0.5f;      // how far past an edge coasting may carry, in view sizes
    static constexpr double kVelocityTimeout = 0.1;    // a finger resting this long before release does not fling

    // A 200 x 200 view with a new container.
    static ScrollView* create();
    // The container is created when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // The view rectangle in world (design) coordinates.
    Rect getViewRect() const;

    Node* getContainer() const { return m_container.get(); }
    // Replaces the container (the old one and everything in it is removed with cleanup).
    void setContainer(Node* container);
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    // Clamped to the offset range when the view does not bounce. An animated change runs for
    // kAnimationDuration; a direct change ends any animation and coasting.
    void setContentOffset(const Point& offset, bool animated = false);
    Point getContentOffset() const;
    void setContentOffsetInDuration(const Point& offset, float seconds);
    bool isAnimatingOffset() const;
    void stopAnimatedScroll();

    // The offset range: the minimum shows the container's top (or right) edge, the maximum its bottom-left.
    // Content smaller than the view sits at the view's top-left.
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    // Zoom scales the container about the view's centre.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float s) { m_minScale = s; }
    void setMaxScale(float s) { m_maxScale = s; }
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }

    void setDirection(ScrollViewDirection direction) { m_direction = direction; }
    ScrollViewDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounce) { m_bounceable = bounce; }
    bool isBounceable() const { return m_bounceable; }
    // Nothing is drawn headless; kept for the layouts that set it.
    void setClippingToBounds(bool clip) { m_clipping = clip; }
    bool isClippingToBounds() const { return m_clipping; }

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // True from a claimed touch-down until its end or cancel.
    bool isDragging() const { return m_dragging; }
    // True once the current (or last) touch moved past kDragThreshold; cleared by the next touch-down.
    bool isTouchMoved() const { return m_touchMoved; }
    // Coasting after release, stepped by the director; unscheduleAllSelectors also stops it.
    bool isCoasting() const;
    void stopCoasting();
    // When on, a drag past kDragThreshold takes the touch from every other handler (buttons in the cells
    // get cancelled). Off by default: cells keep their touches and judge taps themselves.
    void setStealTouchesOnDrag(bool steal) { m_stealOnDrag = steal; }
    bool getStealTouchesOnDrag() const { return m_stealOnDrag; }

    // True when the node's box, in world coordinates, overlaps the view rectangle.
    bool isNodeVisible(const Node* node) const;

    void addChild(Node* child) override {
        addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : kInvalidTag);
    }
    void addChild(Node* child, int zOrder) override { addChild(child, zOrder, child ? child->getTag() : kInvalidTag); }
    void addChild(Node* child, int zOrder, int tag) override;
    // Removal goes to the container's children too; the container itself stays.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setTouchEnabled(bool enabled) override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    // After each offset change; tells the delegate. Table views lay out their cells here first.
    virtual void onScroll();
    virtual void onZoom();
    Touch* getTrackedTouch() const { return m_touch.get(); }
    // Brings an offset past the edges back inside, animated or at once.
    void relocateContainer(bool animated);
    Point clampOffset(const Point& offset) const;

private:
    void applyOffset(const Point& offset);
    void forgetTouch();
    bool isShownInTree() const;
    Point constrainToDirection(const Point& delta) const;
    void deaccelerateScrolling(float dt);
    void performAnimatedScroll(float dt);

    Size m_viewSize;
    RefPtr<Node> m_container;
    ScrollViewDirection m_direction = ScrollViewDirection::Both;
    bool m_bounceable = true;
    bool m_clipping = true;
    bool m_stealOnDrag = false;
    ScrollViewDelegate* m_delegate = nullptr;
    float m_minScale = 1.0f, m_maxScale = 1.0f;

    RefPtr<Touch> m_touch;
    Point m_touchStart;  // in this node's space
    Point m_touchLast;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Point m_velocity;  // units per 1/60 s
    double m_lastMoveTime = 0;

    Point m_animFrom, m_animTo;
    float m_animDuration = 0, m_animElapsed = 0;
};

}  // namespace engine
