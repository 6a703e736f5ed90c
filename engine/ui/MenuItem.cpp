// Menu item base: callbacks and flags.
#include "engine/ui/MenuItem.h"

namespace engine {

// Stores what a menu entry does when tapped, as a target with selector, a function, or both, and
// runs it from activate(). The factories attach the action to an item already built, the init
// methods during set-up. Storing calls nothing.
MenuItem* MenuItem::create() { return createAutoreleased<MenuItem>(); }

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    MenuItem* item = create();
    if (item) item->setTarget(target, selector);
    return item;
}

MenuItem* MenuItem::create(Callback callback) {
    MenuItem* item = create();
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init() {
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    setTarget(target, selector);
    // The qualified call skips overrides: a derived init() that itself calls initWithTarget()
    // would otherwise recurse without end.
    return MenuItem::init();
}

bool MenuItem::initWithCallback(Callback callback) {
    m_callback = std::move(callback);
    return MenuItem::init();
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled) return;
    // The callee may drop the last reference to this item.
    RefPtr<MenuItem> self(this);
    // Copied first, so a setTarget() made inside the function counts from the next activation.
    Ref* target = m_target;
    SEL_MenuHandler selector = m_selector;
    if (m_callback) {
        Callback callback = m_callback;
        callback(this);
    }
    if (target && selector) (target->*selector)(this);
}

// Position (100, 50), size 40x20 and anchor (0.5, 0.5) give a box starting at (80, 40).
Rect MenuItem::rect() const {
    const Size& s = getContentSize();
    const Point& p = getPosition();
    const Point& a = getAnchorPoint();
    return Rect(p.x - s.width * a.x, p.y - s.height * a.y, s.width, s.height);
}

}  // namespace engine
