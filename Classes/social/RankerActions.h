// What both ranking windows do with the chosen ranker.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/Selectors.h"
#include "engine/ui/Control.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class Node;
}
class Rank;

struct RankerActions {
    // The layout names of the chosen ranker's three buttons.
    struct Handlers {
        const char *visit, *befriend, *view;
    };
    template <class W>
    using Handler = void (W::*)(engine::Ref*, engine::ControlEvent);
    using ControlHandlers = std::initializer_list<std::pair<const char*, engine::SEL_CCControlHandler>>;

    // A ranking window's handler by its layout name, among the ranker's buttons and its own; null for any other.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name, const Handlers& names, Handler<W> visitRanker,
                                                Handler<W> befriendRanker, Handler<W> viewRanker, ControlHandlers own) {
        using Sel = engine::SEL_CCControlHandler;
        // Both tables are walked, so that a catalogue open over the call lists every name.
        const Sel shared = resolveHandler<Sel>(name, {{names.visit, static_cast<Sel>(visitRanker)},
                                                      {names.befriend, static_cast<Sel>(befriendRanker)},
                                                      {names.view, static_cast<Sel>(viewRanker)}});
        const Sel mine = resolveHandler<Sel>(name, own);
        return shared ? shared : mine;
    }

    // A friend request from the own player to the ranker.
    static void befriend(const Rank& ranker);
    // Loads the ranker's club; the window leaves its parent (it is kept alive until the call ends).
    static void visit(const Rank& ranker, engine::Node* window);
};
