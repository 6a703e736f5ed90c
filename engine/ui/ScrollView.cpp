// Scroll view: dragging, coasting and bounce, all stepped by the director's scheduler.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {

// Shows a movable container node through a view of fixed size, where scrolling means changing the
// container's position. Children and content size given to the view are passed on to the
// container. A touch drags the offset directly and records a velocity; lifting the finger starts a
// scheduled coasting step, which ends by animating the content back inside its limits. Drag,
// coasting and animation all write the same offset through applyOffset(), which tells the
// delegate, so starting one stops the others.
ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init() { return initWithViewSize(Size(200, 200), nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        // A fresh Layer already has a size of its own, so the default container is reset to empty.
        container = Layer::create();
        container->setContentSize(Size());
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchSwallow(false);
    setTouchPriority(kScrollViewTouchPriority);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // The base version is named because this class's setContentSize() resizes the container, not
    // the view.
    Node::setContentSize(size);
}

// Transforms the view's own rectangle to world space, where ccTouchBegan() and isNodeVisible()
// compare against it.
Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container.get()) return;
    // Holds the new container while the old children are removed, since it may be among them or
    // below them and could lose its last reference.
    RefPtr<Node> keep(container);
    Node::removeAllChildrenWithCleanup(true);
    m_container = keep;
    // With the anchor at (0, 0) and in use, the container's position is its lower-left corner,
    // which the offset limits rely on.
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Point(0, 0));
    Node::addChild(container, 0, container->getTag());
}

void ScrollView::setContentSize(const Size& size) {
    // Layer::init sets a size before any container exists; the view size is set on its own.
    if (m_container) m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no container.
    static const Size kNone;
    return m_container ? m_container->getContentSize() : kNone;
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The container itself is attached to the view; other nodes go into the container, and so
    // scroll with it.
    if (m_container && child != m_container.get()) m_container->addChild(child, zOrder, tag);
    else Node::addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container cannot be removed this way, only replaced with setContainer().
    if (!child || child == m_container.get()) return;
    if (m_container && child->getParent() == m_container.get()) m_container->removeChild(child, cleanup);
    else Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but keeps it attached.
    if (m_container) m_container->removeAllChildrenWithCleanup(cleanup);
    else Node::removeAllChildrenWithCleanup(cleanup);
}

Point ScrollView::getContentOffset() const { return m_container ? m_container->getPosition() : Point(); }

// Lower limit of the offset, at which the content's right and top edges meet those of the view. A
// 200x200 view with 500x500 content at zoom 1 gives (-300, -300); at zoom 2 it gives (-800, -800).
Point ScrollView::minContainerOffset() const {
    Size c = getContentSize();
    float s = getZoomScale();
    return Point(std::min(m_viewSize.width - c.width * s, 0.0f), m_viewSize.height - c.height * s);
}

// Upper limit of the offset. Content smaller than the view is pinned to the left and top: 100x100
// in a 200x200 view gives (0, 100) for both limits.
Point ScrollView::maxContainerOffset() const {
    Size c = getContentSize();
    float s = getZoomScale();
    return Point(0, std::max(m_viewSize.height - c.height * s, 0.0f));
}

Point ScrollView::clampOffset(const Point& offset) const {
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    // std::clamp needs its low bound not above its high one. The two limit functions ensure this
    // on both axes, even for content smaller than the view.
    return Point(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

// Sets the offset as given, without limits; callers clamp first where they need to.
void ScrollView::applyOffset(const Point& offset) {
    if (!m_container) return;
    m_container->setPosition(offset);
    onScroll();
}

void ScrollView::onScroll() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::onZoom() {
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    // A view that bounces accepts offsets beyond the limits; otherwise the target is clamped
    // before the jump or the animation.
    Point target = m_bounceable ? offset : clampOffset(offset);
    if (animated) {
        setContentOffsetInDuration(target, kAnimationDuration);
        return;
    }
    stopAnimatedScroll();
    stopCoasting();
    applyOffset(target);
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds) {
    // A duration of zero or less jumps at once, which also keeps performAnimatedScroll() from
    // dividing by zero.
    if (seconds <= 0) {
        stopAnimatedScroll();
        stopCoasting();
        applyOffset(offset);
        return;
    }
    stopCoasting();
    // Starts from wherever the content is now, so a new animation begun during another continues
    // without a jump.
    m_animFrom = getContentOffset();
    m_animTo = offset;
    m_animDuration = seconds;
    m_animElapsed = 0;
    schedule(schedule_selector(ScrollView::performAnimatedScroll));
}

bool ScrollView::isAnimatingOffset() const {
    return Director::getInstance()->getScheduler()->isScheduled(schedule_selector(ScrollView::performAnimatedScroll),
                                                                this);
}

void ScrollView::stopAnimatedScroll() { unschedule(schedule_selector(ScrollView::performAnimatedScroll)); }

void ScrollView::performAnimatedScroll(float dt) {
    // A finger on the content takes precedence over the animation.
    if (m_dragging) {
        stopAnimatedScroll();
        return;
    }
    m_animElapsed += dt;
    float t = std::min(1.0f, m_animElapsed / m_animDuration);
    Point target = m_animTo;
    // Stopped before the offset is applied, because the delegate called from there may start a new
    // animation, which a later stop would cancel.
    if (t >= 1.0f) stopAnimatedScroll();
    applyOffset(m_animFrom + (target - m_animFrom) * t);
}

bool ScrollView::isCoasting() const {
    return Director::getInstance()->getScheduler()->isScheduled(schedule_selector(ScrollView::deaccelerateScrolling),
                                                                this);
}

void ScrollView::stopCoasting() {
    unschedule(schedule_selector(ScrollView::deaccelerateScrolling));
    // The velocity is cleared along with the step, so old speed cannot leak into a later coast.
    m_velocity = Point();
}

// Brings content lying past an edge back to the nearest permitted offset; content already within
// the limits is not moved and the delegate is not called.
void ScrollView::relocateContainer(bool animated) {
    Point now = getContentOffset();
    Point target = clampOffset(now);
    if (target == now) return;
    if (animated) setContentOffsetInDuration(target, kAnimationDuration);
    else setContentOffset(target, false);
}

void ScrollView::deaccelerateScrolling(float dt) {
    if (m_dragging || dt <= 0) {
        if (m_dragging) stopCoasting();
        return;
    }
    // Velocity is counted per sixtieth of a second, so a step of 1/30 s counts as 2 frames: the
    // content moves twice the velocity and the damping factor is squared. Coasting thus depends
    // little on the frame rate.
    float frames = dt * 60.0f;
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    Point off = getContentOffset() + m_velocity * frames;
    if (m_bounceable) {
        // Coasting may carry the content only so far past an edge.
        float mx = m_viewSize.width * kMaxOverscroll, my = m_viewSize.height * kMaxOverscroll;
        Point limited(std::clamp(off.x, lo.x - mx, hi.x + mx), std::clamp(off.y, lo.y - my, hi.y + my));
        // An axis that reaches its bound loses its speed while the other coasts on.
        if (limited.x != off.x) m_velocity.x = 0;
        if (limited.y != off.y) m_velocity.y = 0;
        off = limited;
    } else {
        Point clamped = clampOffset(off);
        if (clamped.x != off.x) m_velocity.x = 0;
        if (clamped.y != off.y) m_velocity.y = 0;
        off = clamped;
    }
    applyOffset(off);
    bool outside = clampOffset(off) != off;
    // Past an edge a separate damping rate applies.
    float keep = std::pow(outside ? kOverscrollDamping : kDecelerationRate, frames);
    m_velocity = m_velocity * keep;
    // Both axes must be slow before coasting ends. The relocation then returns content left beyond
    // an edge, and does nothing otherwise.
    if (std::fabs(m_velocity.x) < kStopSpeed && std::fabs(m_velocity.y) < kStopSpeed) {
        stopCoasting();
        relocateContainer(true);
    }
}

void ScrollView::setZoomScale(float scale) {
    if (!m_container) return;
    // The two scale limits are put in order first, so std::clamp is valid even if they were set
    // the wrong way round.
    scale = std::clamp(scale, std::min(m_minScale, m_maxScale), std::max(m_minScale, m_maxScale));
    float old = getZoomScale();
    if (scale == old) return;
    // Keep the point under the view's centre in place.
    Point centre(m_viewSize.width / 2, m_viewSize.height / 2);
    // Found with the old scale and offset, so it must precede setScale(). In a 200x200 view at
    // offset 0, going from scale 1 to 2 keeps container point 100 in the middle: the new offset is
    // 100 - 100 * 2 = -100 on each axis.
    Point inContainer = (centre - getContentOffset()) / old;
    m_container->setScale(scale);
    onZoom();
    Point offset = centre - inContainer * scale;
    stopAnimatedScroll();
    applyOffset(m_bounceable ? offset : clampOffset(offset));
}

float ScrollView::getZoomScale() const { return m_container ? m_container->getScale() : 1.0f; }

// Compares world-space boxes only, so a node partly inside the view counts, and visibility flags
// are not consulted.
bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node) return false;
    const Size& s = node->getContentSize();
    Rect box = node->nodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
    return box.intersectsRect(getViewRect());
}

// A node is hidden when an ancestor is, so the whole parent chain is checked.
bool ScrollView::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Drops movement along an axis that may not scroll: a vertical view turns (30, 2) into (0, 2).
// With None nothing is left.
Point ScrollView::constrainToDirection(const Point& delta) const {
    switch (m_direction) {
        case ScrollViewDirection::Horizontal: return Point(delta.x, 0);
        case ScrollViewDirection::Vertical: return Point(0, delta.y);
        case ScrollViewDirection::Both: return delta;
        case ScrollViewDirection::None: break;
    }
    return Point();
}

void ScrollView::forgetTouch() {
    m_touch = nullptr;
    m_dragging = false;
}

void ScrollView::setTouchEnabled(bool enabled) {
    // A touch in flight would never end for this view once it is unregistered.
    if (!enabled) forgetTouch();
    Layer::setTouchEnabled(enabled);
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* /*event*/) {
    // A remembered touch that is no longer active would block new ones, so it is let go here.
    if (m_touch && !m_touch->isActive()) forgetTouch();
    if (m_touch || !isRunning() || !isShownInTree() || !m_container) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    m_touch = touch;
    // Measured in the view's space, not the container's, so moving the content does not shift the
    // finger's coordinates.
    m_touchStart = m_touchLast = convertTouchToNodeSpace(touch);
    m_dragging = true;
    m_touchMoved = false;
    // Touching the view catches moving content, whether it was coasting or being animated.
    stopCoasting();
    stopAnimatedScroll();
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* /*event*/) {
    if (touch != m_touch.get()) return;
    Point now = convertTouchToNodeSpace(touch);
    if (!m_touchMoved) {
        // Only movement along a permitted direction counts, so a sideways swipe on a vertical view
        // does not begin a drag.
        if (constrainToDirection(now - m_touchStart).length() < kDragThreshold) return;
        m_touchMoved = true;
        m_touchLast = m_touchStart;  // the content catches up with the finger
        if (m_stealOnDrag) {
            // Taking the touch over may run other code's cancel handlers, which could release this
            // view; the reference keeps it alive until the check below.
            RefPtr<ScrollView> self(this);
            Director::getInstance()->getTouchDispatcher()->stealTouch(touch, this);
            if (touch != m_touch.get()) return;  // a cancelled handler ended the drag
        }
    }
    Point delta = constrainToDirection(now - m_touchLast);
    m_touchLast = now;
    Point before = getContentOffset();
    Point off = before + delta;
    if (!m_bounceable) off = clampOffset(off);
    // Taken after clamping, so a drag held against an edge of a view that does not bounce leaves
    // no speed to coast with.
    m_velocity = off - before;
    m_lastMoveTime = Director::getInstance()->getTotalTime();
    applyOffset(off);
}

void ScrollView::ccTouchEnded(Touch* touch, Event* /*event*/) {
    if (touch != m_touch.get()) return;
    forgetTouch();
    // A tap never moved the content, so no coasting is started.
    if (!m_touchMoved) return;
    // A finger that rested before lifting should not fling the content. The step is still
    // scheduled with zero velocity, since it is what brings overdragged content back.
    if (Director::getInstance()->getTotalTime() - m_lastMoveTime > kVelocityTimeout) m_velocity = Point();
    schedule(schedule_selector(ScrollView::deaccelerateScrolling));
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* /*event*/) {
    if (touch != m_touch.get()) return;
    forgetTouch();
    // A cancelled drag does not coast; the content goes straight back within its limits.
    m_velocity = Point();
    relocateContainer(true);
}

void ScrollView::onExit() {
    // Once off the stage the view may not hear how the touch ends, so the drag is dropped first.
    forgetTouch();
    Layer::onExit();
}

}  // namespace engine
