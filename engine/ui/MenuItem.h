// A tappable entry of a menu: enabled and selected flags and the callback run when it is activated.
#pragma once

#include <functional>

#include "engine/core/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

// The menu selects an item while a finger is on it and activates it when the finger is lifted on it.
// The target is not retained (the window that owns the menu is usually the target). Both a selector and
// a function may be set; activation calls the function first. A disabled item is never activated.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(Callback callback);

    bool init() override;
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    bool initWithCallback(Callback callback);

    void setTarget(Ref* target, SEL_MenuHandler selector);
    Ref* getTarget() const { return m_target; }
    SEL_MenuHandler getSelector() const { return m_selector; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // Runs the callbacks when enabled. The callee may remove the item (or its menu).
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // The item's box in its parent's space (position less the anchor's share of the content size).
    Rect rect() const;

private:
    Ref* m_target = nullptr;
    SEL_MenuHandler m_selector = nullptr;
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
