// What both generations of the drinks window hold and do alike: the list, the auto-restock button and the three tabs.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/NamedHandlers.h"

namespace engine {
class ControlButton;
class Node;
class ScrollView;
}  // namespace engine

struct DrinkTabs {
    static constexpr int kTabs = 3;

    // The layout names of the shared members.
    struct Names {
        const char* list;
        const char* quickAdd;
        const char* tabs[kTabs];
    };
    // The layout names of the auto-restock button's and the tabs' handlers.
    struct Handlers {
        const char* quickAdd;
        const char* tabs[kTabs];
    };

    engine::RefPtr<engine::ScrollView> list;
    engine::RefPtr<engine::ControlButton> quickAdd;
    engine::RefPtr<engine::ControlButton> tabs[kTabs];
    engine::RefPtr<engine::Node> container;  // the list's, taken once the layout is read

    // A binding table of the shared members, for the window to add its own to.
    MemberBindings bind(const Names& names);
    // Tab 1..3; null for any other.
    engine::ControlButton* tab(int number) const;
    // Every tab but the shown one can be pressed.
    void enableAllBut(int shown) const;

    // A window's handler by its layout name: the auto-restock button, tabs 1..3 (each window's own
    // operation) and the window's own; null for any other.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name, const Handlers& handlers,
                                                const NamedHandlers::Operation<W> (&tabOperations)[kTabs],
                                                NamedHandlers::Own own = {}) {
        const char* const names[] = {handlers.quickAdd, handlers.tabs[0], handlers.tabs[1], handlers.tabs[2]};
        const NamedHandlers::Operation<W> operations[] = {&W::onQuickAddDrinkBtnClicked, tabOperations[0],
                                                          tabOperations[1], tabOperations[2]};
        return NamedHandlers::resolve<W>(name, own, names, operations);
    }
};
