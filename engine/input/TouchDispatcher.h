// Touch dispatch: targeted (one touch at a time, claimed) and standard (sets of touches) handlers by priority.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

// Default priorities; lower is asked first. Windows override them often (from kTouchPriorityTopmost up to 2).
//
//   kTouchPriorityTopmost      -2147483647  above everything (guide overlays)
//   kMenuHandlerPriority              -128  Menu; targeted, swallowing
//   kLayerTouchPriority                  0  Layer (standard by default; targeted when set one-by-one)
//   kScrollViewTouchPriority             0  ScrollView and TableView; targeted, not swallowing, so the
//                                           cells' own handlers still see the touch
//   kControlTouchPriority                1  ControlButton and other controls; targeted, swallowing; a
//                                           control inside a scroll view is asked after the view
constexpr int kTouchPriorityTopmost = -2147483647;
constexpr int kMenuHandlerPriority = -128;
constexpr int kLayerTouchPriority = 0;
constexpr int kScrollViewTouchPriority = 0;
constexpr int kControlTouchPriority = 1;

using TouchSet = std::vector<Touch*>;

// Common base so one object may be removed whatever way it registered.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
};

// Asked for each new touch in turn; answering true claims it, and the claimer then gets its moves and end.
class TargetedTouchDelegate : public virtual TouchDelegate {
public:
    virtual bool ccTouchBegan(Touch* touch, Event* event) = 0;
    virtual void ccTouchMoved(Touch* /*touch*/, Event* /*event*/) {}
    virtual void ccTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
    virtual void ccTouchCancelled(Touch* /*touch*/, Event* /*event*/) {}
};

// Gets every touch no swallowing targeted handler took, as the set of touches of each event.
class StandardTouchDelegate : public virtual TouchDelegate {
public:
    virtual void ccTouchesBegan(const TouchSet& /*touches*/, Event* /*event*/) {}
    virtual void ccTouchesMoved(const TouchSet& /*touches*/, Event* /*event*/) {}
    virtual void ccTouchesEnded(const TouchSet& /*touches*/, Event* /*event*/) {}
    virtual void ccTouchesCancelled(const TouchSet& /*touches*/, Event* /*event*/) {}
};

// One finger of an input event, given in both coordinate spaces (the input driver converts).
struct TouchPoint {
    int id = 0;
    Point inView;    // frame pixels, origin top-left
    Point inDesign;  // design units, origin bottom-left
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registration. A delegate that is an engine Ref is retained while registered. Registering a delegate
    // again replaces its registration (new priority and swallow flag, counted as the latest registration),
    // keeping the touches it claimed when it stays targeted. A handler added during dispatch is first asked
    // for the next event.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Takes effect at once: a handler removed while a touch is in flight gets no further events of it.
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Moves a handler to another priority, keeping its registration order and its claims.
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // Priority of a registered delegate, or 0.
    int getPriority(const TouchDelegate* delegate) const;
    // Whether a registered targeted delegate swallows the touches it claims; false when not registered.
    bool swallows(const TouchDelegate* delegate) const;
    bool claims(const TouchDelegate* delegate, const Touch* touch) const;
    // The targeted handlers that claimed the touch, in the order they were asked.
    std::vector<TargetedTouchDelegate*> claimersOf(const Touch* touch) const;

    // While off, input events are dropped.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Ends a touch for everyone: its claimers and the standard handlers that saw it get cancelled, and the
    // rest of the finger's events are ignored.
    void cancelTouch(Touch* touch);
    // Hands a touch in flight to one targeted handler: every other claimer and the standard handlers that
    // saw it get cancelled; from then on only the thief gets its moves and end. False when the touch is no
    // longer in flight or the thief is not a registered targeted handler.
    bool stealTouch(Touch* touch, TargetedTouchDelegate* thief);

    // Input from the driver. A began for an id already down cancels the old touch first; moves and ends
    // for an unknown id are ignored.
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // The touch of that id now down, or null.
    Touch* findTouch(int id) const;
    std::size_t touchesInFlight() const { return m_touches.size(); }

    // Drops every handler and touch in flight without telling anyone (director reset).
    void reset();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler;
    using HandlerPtr = std::shared_ptr<Handler>;

    HandlerPtr find(const TouchDelegate* delegate) const;
    HandlerPtr detach(const TouchDelegate* delegate);
    void attach(HandlerPtr handler);
    // Drops the emptied slots of a list and numbers its handlers again.
    static void compact(std::vector<HandlerPtr>& list, std::size_t& empty);
    std::vector<HandlerPtr> snapshot(std::vector<HandlerPtr>& list, std::size_t& empty, bool& dirty);
    void dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches);
    void cancelForOthers(Touch* touch, const Handler* except);
    void retire(Touch* touch);

    // Each handler knows its slot; a removed one leaves its slot empty (null) until the list is compacted,
    // at the next dispatch or once empty slots outnumber the handlers, so registering and removing cost
    // the same with 20,000 handlers as with 20.
    std::vector<HandlerPtr> m_targeted;
    std::vector<HandlerPtr> m_standard;
    std::size_t m_targetedEmpty = 0;
    std::size_t m_standardEmpty = 0;
    std::unordered_map<const TouchDelegate*, HandlerPtr> m_byDelegate;
    bool m_targetedDirty = false;
    bool m_standardDirty = false;
    unsigned long m_order = 0;
    std::vector<RefPtr<Touch>> m_touches;
    bool m_dispatchEvents = true;
    Event m_event;
};

}  // namespace engine
