// What both premises browsers hold and show: the scene table, the own premises and a row's needs.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "engine/ui/Control.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
}  // namespace engine

class SceneConfig;

// Premises without a row of the scene table are not browsed, so a table shorter than the browsable
// count is never read past its end.
struct PremisesBrowser {
    static constexpr int kTouchPriority = 1;

    // The layout names of the bound members below, in their order.
    struct Names {
        const char *go, *size, *income, *guests, *level, *luxury, *coins;
    };
    // The layout names of the four buttons' handlers.
    struct Handlers {
        const char *previous, *next, *move, *close;
    };
    template <class W>
    using Handler = void (W::*)(engine::Ref*, engine::ControlEvent);

    // A browser's handler by its layout name, or null.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name, const Handlers& names, Handler<W> previous,
                                                Handler<W> next, Handler<W> move, Handler<W> close) {
        using Sel = engine::SEL_CCControlHandler;
        return resolveHandler<Sel>(name, {{names.previous, static_cast<Sel>(previous)},
                                          {names.next, static_cast<Sel>(next)},
                                          {names.move, static_cast<Sel>(move)},
                                          {names.close, static_cast<Sel>(close)}});
    }

    engine::RefPtr<engine::ControlButton> go;  // moves to the shown premises
    engine::RefPtr<engine::LabelTTF> size;     // "13x12"
    engine::RefPtr<engine::LabelTTF> income;   // the drink income bonus, "5%"
    engine::RefPtr<engine::LabelTTF> guests;   // bound, never written
    // What moving there needs, red where the own player is short of it.
    engine::RefPtr<engine::LabelTTF> level, luxury, coins;
    engine::RefPtr<engine::Array> rows;  // SceneConfig rows in table order
    int highest = 1;                     // the last premises that can be browsed
    int current = 0;                     // the own club's premises
    int shown = 0;                       // the premises on show, 1 up

    // A browser swallows every touch at its priority so that the map does not move under it.
    static void swallowTouches(engine::Layer* browser);
    // A binding table of the shared members, for the window to add its own to.
    MemberBindings bind(const Names& names);
    // Reads the scene table and the own club, and shows (as the number) the premises one above the own.
    void read(int most);
    // Moves the number one premises back or on; false, and nothing moved, at either end.
    bool page(int step);
    // The row of premises 1 up, or null past the table.
    const SceneConfig* row(int premises) const;
    // Shows the row's needs, size and income; the move button shows only for the next premises and is
    // usable when nothing is short. The row, or null (nothing but the button touched).
    const SceneConfig* show(int premises);
};
