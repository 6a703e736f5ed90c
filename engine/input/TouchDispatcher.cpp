// Touch dispatch over snapshots of the handler lists, so handlers may add and remove handlers while called.
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

// Turns touch points into Touch objects and offers them to two kinds of handler. Targeted handlers
// come first, one touch at a time, and claim a touch by answering true to its began. Standard
// handlers then get the touches that were neither swallowed nor stolen, as a set. A map leads from
// delegate to handler, and a removal leaves a null slot in the list that is squeezed out later.
// Callbacks may remove handlers or end touches, so the alive, active and stolen flags are checked
// again as the walk goes on.
struct TouchDispatcher::Handler {
    TouchDelegate* delegate = nullptr;
    TargetedTouchDelegate* targeted = nullptr;
    StandardTouchDelegate* standard = nullptr;
    Ref* retained = nullptr;
    int priority = 0;
    bool swallows = false;
    unsigned long order = 0;
    std::size_t slot = 0;  // place in its list
    bool alive = true;
    std::vector<Touch*> claimed;

    Handler() = default;
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler() {
        if (retained) retained->release();  // may destroy the delegate; nothing of it is used after
    }
    bool has(const Touch* t) const { return std::find(claimed.begin(), claimed.end(), t) != claimed.end(); }
    void drop(const Touch* t) { claimed.erase(std::remove(claimed.begin(), claimed.end(), t), claimed.end()); }
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() { reset(); }

TouchDispatcher::HandlerPtr TouchDispatcher::find(const TouchDelegate* delegate) const {
    if (!delegate) return nullptr;
    auto it = m_byDelegate.find(delegate);
    return it == m_byDelegate.end() ? nullptr : it->second;
}

// Closes the gaps and renumbers the slots, which detach uses to find a handler without searching.
// With no gaps it only renumbers.
void TouchDispatcher::compact(std::vector<HandlerPtr>& list, std::size_t& empty) {
    if (empty > 0) list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    empty = 0;
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->slot = i;
}

// Appends whatever the priority is, so the caller must also set the list's dirty flag to have it
// sorted before the next dispatch.
void TouchDispatcher::attach(HandlerPtr h) {
    auto& list = h->targeted ? m_targeted : m_standard;
    h->slot = list.size();
    m_byDelegate[h->delegate] = h;
    list.push_back(std::move(h));
}

TouchDispatcher::HandlerPtr TouchDispatcher::detach(const TouchDelegate* delegate) {
    // The handler is handed back instead of destroyed here: its release may run the delegate's destructor,
    // which may call back into the dispatcher, and the lists must be whole by then.
    auto found = m_byDelegate.find(delegate);
    if (found == m_byDelegate.end()) return nullptr;
    HandlerPtr h = std::move(found->second);
    m_byDelegate.erase(found);
    const bool targeted = h->targeted != nullptr;
    auto& list = targeted ? m_targeted : m_standard;
    std::size_t& empty = targeted ? m_targetedEmpty : m_standardEmpty;
    // Nulling the slot leaves the other handlers' slot numbers valid, so one removal need not
    // shift the list.
    list[h->slot] = nullptr;
    ++empty;
    // Compacts once the gaps outnumber the handlers: with 5 slots, 3 empty ones trigger it (3 > 2)
    // and 2 do not (2 > 3 is false).
    if (empty > list.size() - empty) compact(list, empty);
    // A snapshot may still hold this handler; the flag keeps a running walk from calling it.
    h->alive = false;
    h->claimed.clear();
    return h;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    TouchDelegate* base = delegate;
    std::vector<Touch*> kept;
    // Registering again as targeted keeps the touches already claimed, so a change of priority in
    // mid-gesture does not lose their moves and end. A former standard handler starts with none.
    if (HandlerPtr previous = find(base); previous && previous->targeted) kept = previous->claimed;
    // Lives until the function returns, so the new handler retains the delegate before the old one
    // releases it and the count cannot reach zero in between.
    HandlerPtr old = detach(base);
    auto h = std::make_shared<Handler>();
    h->delegate = base;
    h->targeted = delegate;
    h->claimed = kept;
    h->retained = dynamic_cast<Ref*>(delegate);
    if (h->retained) h->retained->retain();
    h->priority = priority;
    h->swallows = swallowsTouches;
    // A new number even when registering again, which puts the delegate ahead of others with the
    // same priority.
    h->order = ++m_order;
    attach(std::move(h));
    m_targetedDirty = true;
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    TouchDelegate* base = delegate;
    HandlerPtr old = detach(base);
    auto h = std::make_shared<Handler>();
    h->delegate = base;
    h->standard = delegate;
    h->retained = dynamic_cast<Ref*>(delegate);
    if (h->retained) h->retained->retain();
    h->priority = priority;
    h->order = ++m_order;
    attach(std::move(h));
    m_standardDirty = true;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    HandlerPtr gone = detach(delegate);
    (void)gone;  // released here, with the lists consistent
}

void TouchDispatcher::removeAllDelegates() {
    std::vector<HandlerPtr> targeted, standard;
    targeted.swap(m_targeted);
    standard.swap(m_standard);
    m_targetedEmpty = m_standardEmpty = 0;
    // Released with the lists, once both are whole (empty) again.
    std::unordered_map<const TouchDelegate*, HandlerPtr> all;
    all.swap(m_byDelegate);
    for (auto* list : {&targeted, &standard})
        for (HandlerPtr& h : *list) {
            if (!h) continue;
            h->alive = false;
            h->claimed.clear();
        }
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    HandlerPtr h = find(delegate);
    if (!h || h->priority == priority) return;
    // Only marks the list for sorting. A dispatch already running keeps its order, and the new
    // priority counts from the next snapshot.
    h->priority = priority;
    (h->targeted ? m_targetedDirty : m_standardDirty) = true;
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const { return find(delegate) != nullptr; }

// Gives 0 for an unregistered delegate too; isRegistered tells the two cases apart.
int TouchDispatcher::getPriority(const TouchDelegate* delegate) const {
    HandlerPtr h = find(delegate);
    return h ? h->priority : 0;
}

bool TouchDispatcher::swallows(const TouchDelegate* delegate) const {
    HandlerPtr h = find(delegate);
    return h && h->swallows;
}

bool TouchDispatcher::claims(const TouchDelegate* delegate, const Touch* touch) const {
    HandlerPtr h = find(delegate);
    return h && h->has(touch);
}

std::vector<TargetedTouchDelegate*> TouchDispatcher::claimersOf(const Touch* touch) const {
    // The matches are sorted in a list of their own, because m_targeted may still be waiting for
    // its sort.
    std::vector<const Handler*> handlers;
    for (const HandlerPtr& h : m_targeted)
        if (h && h->alive && h->has(touch)) handlers.push_back(h.get());
    // Asked lower priority first, and at equal priority the later registration first.
    std::sort(handlers.begin(), handlers.end(), [](const Handler* a, const Handler* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
    });
    std::vector<TargetedTouchDelegate*> out;
    for (const Handler* h : handlers) out.push_back(h->targeted);
    return out;
}

std::vector<TouchDispatcher::HandlerPtr> TouchDispatcher::snapshot(std::vector<HandlerPtr>& list, std::size_t& empty,
                                                                   bool& dirty) {
    if (dirty) {
        // Gaps must go before the sort, since the comparison dereferences each element.
        if (empty > 0) compact(list, empty);
        // Lower priority first; at equal priority the later registration first.
        std::sort(list.begin(), list.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
            return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
        });
        // The sort moved handlers about, so their slots have to be renumbered before the next
        // detach.
        compact(list, empty);
        dirty = false;
    } else if (empty > 0) {
        compact(list, empty);
    }
    // The copy shares ownership, so a handler removed during the walk, and the delegate it
    // retains, stay in memory until the walk is over.
    return list;
}

Touch* TouchDispatcher::findTouch(int id) const {
    for (const RefPtr<Touch>& t : m_touches)
        if (t->m_id == id && t->m_active) return t.get();
    return nullptr;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches) {
    // Both copies are taken before any callback, so a handler added by one of them joins in with
    // the next batch.
    std::vector<HandlerPtr> targeted = snapshot(m_targeted, m_targetedEmpty, m_targetedDirty);
    std::vector<HandlerPtr> standard = snapshot(m_standard, m_standardEmpty, m_standardDirty);
    std::vector<bool> swallowed(touches.size(), false);

    for (std::size_t i = 0; i < touches.size(); ++i) {
        Touch* touch = touches[i].get();
        for (const HandlerPtr& h : targeted) {
            if (!touch->m_active) break;
            if (!h->alive) continue;
            if (phase == Phase::Began) {
                // Once a callback has stolen the touch, it is offered no further, except to a
                // handler that already holds it.
                if (touch->m_stolen && !h->has(touch)) break;
                bool claimed = h->targeted->ccTouchBegan(touch, &m_event);
                // A handler that removed itself, or a touch ended or stolen meanwhile, is not claimed.
                if (claimed && h->alive && touch->m_active && !touch->m_stolen && !h->has(touch))
                    h->claimed.push_back(touch);
                // Asks has() instead of the returned answer, so a handler that stole the touch
                // inside its own began counts as well. Example: a swallowing handler at priority
                // -1 claims the touch, so the one at 0 is not asked and standard handlers do not
                // see it. If the first declines, the second is asked.
                if (h->has(touch) && h->swallows) {
                    swallowed[i] = true;
                    break;
                }
                // A claim that does not swallow lets later handlers claim the same touch too, so
                // one touch can have several claimers.
                continue;
            }
            if (!h->has(touch)) continue;
            // Dropped before the call, so a handler that cancels the touch from its own callback
            // is not called a second time for it.
            if (phase != Phase::Moved) h->drop(touch);
            if (phase == Phase::Moved) h->targeted->ccTouchMoved(touch, &m_event);
            else if (phase == Phase::Ended) h->targeted->ccTouchEnded(touch, &m_event);
            else h->targeted->ccTouchCancelled(touch, &m_event);
            if (h->swallows) {
                swallowed[i] = true;
                break;
            }
        }
    }

    for (const HandlerPtr& h : standard) {
        if (!h->alive) continue;
        // Built anew for each handler, because an earlier one may have ended or stolen some of the
        // touches.
        TouchSet set;
        for (std::size_t i = 0; i < touches.size(); ++i) {
            Touch* touch = touches[i].get();
            if (swallowed[i] || !touch->m_active || touch->m_stolen) continue;
            // A touch swallowed at its began stays hidden from standard handlers for its whole
            // life. The flag belongs to the touch and not to a handler, so a standard handler
            // added later still gets the moves and end of a touch that others saw begin.
            if (phase != Phase::Began && !touch->m_seenByStandard) continue;
            touch->m_seenByStandard = true;
            set.push_back(touch);
        }
        if (set.empty()) continue;
        switch (phase) {
            case Phase::Began: h->standard->ccTouchesBegan(set, &m_event); break;
            case Phase::Moved: h->standard->ccTouchesMoved(set, &m_event); break;
            case Phase::Ended: h->standard->ccTouchesEnded(set, &m_event); break;
            case Phase::Cancelled: h->standard->ccTouchesCancelled(set, &m_event); break;
        }
    }
}

// Tells the claimers other than the given one that the touch is cancelled, then the standard
// handlers if they saw it begin. The caller must hold a reference to the touch, as a callback may
// retire it.
void TouchDispatcher::cancelForOthers(Touch* touch, const Handler* except) {
    std::vector<HandlerPtr> targeted = snapshot(m_targeted, m_targetedEmpty, m_targetedDirty);
    for (const HandlerPtr& h : targeted) {
        if (h.get() == except || !h->alive || !h->has(touch)) continue;
        h->drop(touch);
        h->targeted->ccTouchCancelled(touch, &m_event);
    }
    if (!touch->m_seenByStandard) return;
    // Cleared before the callbacks, so a nested cancel does not tell the standard handlers twice.
    touch->m_seenByStandard = false;
    std::vector<HandlerPtr> standard = snapshot(m_standard, m_standardEmpty, m_standardDirty);
    TouchSet set{touch};
    for (const HandlerPtr& h : standard)
        if (h->alive) h->standard->ccTouchesCancelled(set, &m_event);
}

void TouchDispatcher::retire(Touch* touch) {
    RefPtr<Touch> keep(touch);
    touch->m_active = false;
    // Claims are plain pointers, so they must go before the touch can be freed; otherwise a new
    // touch at the same address would look claimed.
    for (const HandlerPtr& h : m_targeted)
        if (h) h->drop(touch);
    m_touches.erase(
        std::remove_if(m_touches.begin(), m_touches.end(), [&](const RefPtr<Touch>& t) { return t.get() == touch; }),
        m_touches.end());
}

void TouchDispatcher::cancelTouch(Touch* touch) {
    if (!touch || !touch->m_active) return;
    RefPtr<Touch> keep(touch);
    // Handlers are told while the touch is still active; it is retired afterwards.
    cancelForOthers(touch, nullptr);
    retire(touch);
}

bool TouchDispatcher::stealTouch(Touch* touch, TargetedTouchDelegate* thief) {
    if (!touch || !touch->m_active || !thief) return false;
    HandlerPtr h = find(static_cast<TouchDelegate*>(thief));
    if (!h || !h->targeted || !h->alive) return false;
    RefPtr<Touch> keep(touch);
    // Set before the cancellations, so a dispatch already running stops offering the touch and
    // standard handlers get no more of it.
    touch->m_stolen = true;
    cancelForOthers(touch, h.get());
    // A cancelled handler may have ended the touch or removed the thief.
    if (!touch->m_active || !h->alive) return false;
    // The thief gets no began for the touch; the next it hears is a move, an end or a cancel. If
    // it already held the touch, the claim is not doubled.
    if (!h->has(touch)) h->claimed.push_back(touch);
    return true;
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    if (!m_dispatchEvents || points.empty()) return;
    std::vector<RefPtr<Touch>> batch;
    for (const TouchPoint& p : points) {
        // An id that begins again cancels the touch it had, which leaves findTouch one active
        // match. If one batch has id 3 twice, the first touch is cancelled here and dispatch
        // passes over it.
        if (Touch* old = findTouch(p.id)) cancelTouch(old);
        RefPtr<Touch> t = adopt(new Touch());
        t->start(p.id, p.inView, p.inDesign);
        m_touches.push_back(t);
        batch.push_back(t);
    }
    dispatch(Phase::Began, batch);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    if (!m_dispatchEvents) return;
    std::vector<RefPtr<Touch>> batch;
    for (const TouchPoint& p : points)
        if (Touch* t = findTouch(p.id)) {
            // All positions are updated before any handler runs, so a handler that compares two
            // fingers sees both at their new places. Points with an unknown id are ignored.
            t->moveTo(p.inView, p.inDesign);
            batch.emplace_back(t);
        }
    if (!batch.empty()) dispatch(Phase::Moved, batch);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    if (!m_dispatchEvents) return;
    std::vector<RefPtr<Touch>> batch;
    for (const TouchPoint& p : points)
        if (Touch* t = findTouch(p.id)) {
            t->moveTo(p.inView, p.inDesign);
            batch.emplace_back(t);
        }
    if (batch.empty()) return;
    dispatch(Phase::Ended, batch);
    // Retired only after the handlers have run, since dispatch skips inactive touches and the end
    // would otherwise go unheard.
    for (const RefPtr<Touch>& t : batch) retire(t.get());
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    if (!m_dispatchEvents) return;
    std::vector<RefPtr<Touch>> batch;
    for (const TouchPoint& p : points)
        if (Touch* t = findTouch(p.id)) {
            t->moveTo(p.inView, p.inDesign);
            batch.emplace_back(t);
        }
    if (batch.empty()) return;
    // Goes through dispatch like an end, so standard handlers get the batch as one set, where
    // cancelTouch tells them touch by touch.
    dispatch(Phase::Cancelled, batch);
    for (const RefPtr<Touch>& t : batch) retire(t.get());
}

// Drops handlers and touches without any touch callback. The touches are marked inactive so that
// whoever still holds one can see it is over, and dispatching is switched back on.
void TouchDispatcher::reset() {
    removeAllDelegates();
    std::vector<RefPtr<Touch>> touches;
    touches.swap(m_touches);
    for (RefPtr<Touch>& t : touches) t->m_active = false;
    m_dispatchEvents = true;
}

}  // namespace engine
