// Base of the touch controls: enabled, selected and highlighted state, and targets called per control event.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Selectors.h"
#include "engine/scene/Layer.h"

namespace engine {

// Control states as layouts and windows number them. A state is one of these values; per-state settings of
// a button are looked up by it, falling back to the normal state.
using ControlState = unsigned int;
constexpr ControlState kControlStateNormal = 1;
constexpr ControlState kControlStateHighlighted = 2;
constexpr ControlState kControlStateDisabled = 4;
constexpr ControlState kControlStateSelected = 8;

// Control events (engine/core/Selectors.h's ControlEvent), a bit mask; several may be given at once.
constexpr ControlEvent kControlEventTouchDown = 1;
constexpr ControlEvent kControlEventTouchDragInside = 2;
constexpr ControlEvent kControlEventTouchDragOutside = 4;
constexpr ControlEvent kControlEventTouchDragEnter = 8;
constexpr ControlEvent kControlEventTouchDragExit = 16;
constexpr ControlEvent kControlEventTouchUpInside = 32;
constexpr ControlEvent kControlEventTouchUpOutside = 64;
constexpr ControlEvent kControlEventTouchCancel = 128;
constexpr ControlEvent kControlEventAll = 255;

// A control registers for single touches at kControlTouchPriority and swallows the touches it claims. It
// is a layer with touches enabled, so it registers when it enters a running scene and unregisters when it
// leaves; setTouchPriority (Layer) registers it again at another priority, and callers may also remove it
// from the dispatcher and add it back themselves (message boxes register their buttons at -1).
//
// Targets are not retained (a window owns its buttons and is their target). The same target and action
// added twice for one event is called once. Handlers get the control as sender; game code may call a
// handler with a null sender itself, and nothing here depends on the sender.
class Control : public Layer {
public:
    using Handler = std::function<void(Ref* sender, ControlEvent event)>;

    bool init() override;

    // A disabled control shows state 4, claims no touch and sends no event.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // Disabled when not enabled, else highlighted, else selected, else normal.
    ControlState getState() const;

    // Calls action on target for each of the events given.
    void addTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events);
    // Removes, for each event given, the entries matching target and action; a null target matches every
    // target and a null action every action (both null: everything registered for those events, the
    // functions included).
    void removeTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events);
    // The function form; the id removes it again.
    int addHandlerForControlEvents(Handler handler, ControlEvent events);
    void removeHandler(int id);
    // Number of entries (targets and functions) registered for one event.
    std::size_t getTargetCount(ControlEvent event) const;
    // Whether target and action are registered for the event (drivers find a window's button by its handler).
    bool hasTargetWithAction(const Ref* target, SEL_CCControlHandler action, ControlEvent event) const;

    // Calls everything registered for each event set, lowest event bit first and in registration order
    // within an event. A handler may remove the control or change its targets; entries removed during
    // the call are not called afterwards.
    virtual void sendActionsForControlEvents(ControlEvent events);

    // Whether the touch lies in the control's content box (its own space, so its scale and its parents'
    // transforms count).
    bool isTouchInside(const Touch* touch) const;
    Point getTouchLocation(const Touch* touch) const { return convertTouchToNodeSpace(touch); }
    // True when every ancestor is visible.
    bool hasVisibleParents() const;

    void setOpacity(unsigned char opacity) override;

protected:
    // Called after each state change; buttons lay out their pictures and title for the new state.
    virtual void needsLayout() {}

private:
    struct Entry {
        int id;
        ControlEvent event;
        Ref* target;
        SEL_CCControlHandler action;
        Handler function;
    };

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

}  // namespace engine
