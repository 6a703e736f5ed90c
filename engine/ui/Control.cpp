// Control base: state flags, touch tests and the per-event target table.
#include "engine/ui/Control.h"

#include <algorithm>

namespace engine {

// Holds the state flags of a control and a table of what to call for its events. Each table entry
// covers a single event bit, so a mask is split when it is registered and again when it is sent.
// The flag setters store the value and then call needsLayout, which lets a subclass redraw from
// getState. init sets touch mode, priority and swallowing before it enables touches.
bool Control::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kControlTouchPriority);
    setTouchSwallow(true);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

// The flags are independent and one is reported, so a hidden flag is not lost: a selected control
// that is disabled reports 4, and 8 again once it is enabled.
ControlState Control::getState() const {
    if (!m_enabled) return kControlStateDisabled;
    if (m_highlighted) return kControlStateHighlighted;
    if (m_selected) return kControlStateSelected;
    return kControlStateNormal;
}

void Control::addTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events) {
    if (!target || !action) return;
    // A mask of 33 adds two entries, for bits 1 and 32, each with its own id. The loop ends at the
    // highest event bit, so an event added above it needs a new bound here and in the other loops.
    for (ControlEvent bit = 1; bit <= kControlEventTouchCancel; bit <<= 1) {
        if (!(events & bit)) continue;
        bool known = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return e.event == bit && !e.function && e.target == target && e.action == action;
        });
        if (!known) m_entries.push_back({m_nextId++, bit, target, action, nullptr});
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events) {
    std::erase_if(m_entries, [&](const Entry& e) {
        if (!(events & e.event)) return false;
        if (!target && !action) return true;
        if (e.function) return false;
        return (!target || e.target == target) && (!action || e.action == action);
    });
}

// The entries made by one call share an id, so removeHandler drops them together. Ids start at 1,
// which leaves 0 to mean that nothing was registered. Unlike targets, the same function given
// twice is called twice.
int Control::addHandlerForControlEvents(Handler handler, ControlEvent events) {
    if (!handler || !(events & kControlEventAll)) return 0;
    int id = m_nextId++;
    for (ControlEvent bit = 1; bit <= kControlEventTouchCancel; bit <<= 1)
        if (events & bit) m_entries.push_back({id, bit, nullptr, nullptr, handler});
    return id;
}

void Control::removeHandler(int id) {
    // Target entries draw ids from the same counter, so the test for a function keeps them from
    // being removed by number.
    std::erase_if(m_entries, [&](const Entry& e) { return e.function && e.id == id; });
}

std::size_t Control::getTargetCount(ControlEvent event) const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.event == event; }));
}

bool Control::hasTargetWithAction(const Ref* target, SEL_CCControlHandler action, ControlEvent event) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.event == event && e.target == target && e.action == action; });
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    // A handler may close the window holding this control: keep it alive until the loop is done.
    RefPtr<Control> self(this);
    for (ControlEvent bit = 1; bit <= kControlEventTouchCancel; bit <<= 1) {
        if (!(events & bit)) continue;
        // Works on a copy, because a handler may add or remove entries and so move the table under
        // the loop. The copy also keeps a function alive while it removes itself. An entry added
        // by a handler waits for a later bit or the next send.
        std::vector<Entry> due;
        for (const Entry& e : m_entries)
            if (e.event == bit) due.push_back(e);
        for (const Entry& e : due) {
            // Skip what an earlier handler of this event removed.
            bool still = std::any_of(m_entries.begin(), m_entries.end(),
                                     [&](const Entry& live) { return live.id == e.id && live.event == bit; });
            if (!still) continue;
            if (e.function) e.function(this, bit);
            else (e.target->*e.action)(this, bit);
        }
    }
}

bool Control::isTouchInside(const Touch* touch) const {
    // A null touch counts as outside, so a button's release without a touch is reported as
    // touch-up-outside.
    if (!touch) return false;
    const Size& s = getContentSize();
    return Rect(0, 0, s.width, s.height).containsPoint(convertTouchToNodeSpace(touch));
}

// The control's own visibility is not tested here; callers check isVisible as well.
bool Control::hasVisibleParents() const {
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void Control::setOpacity(unsigned char opacity) {
    Layer::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

}  // namespace engine
