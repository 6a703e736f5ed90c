// A window's control handlers as its layout's names beside its operations, for the handlers that both
// generations of a window have, each under its own names.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "shell/hub/MemberBindings.h"

class NamedHandlers {
public:
    NamedHandlers() = delete;

    template <class W>
    using Operation = void (W::*)(engine::Ref*, engine::ControlEvent);
    using Own = std::initializer_list<std::pair<const char*, engine::SEL_CCControlHandler>>;

    // The window's own handler of that name, else the operation beside the name; null for any other. Every
    // name is walked, so that a catalogue open over the call lists them all.
    template <class W, std::size_t N>
    static engine::SEL_CCControlHandler resolve(const char* name, Own own, const char* const (&names)[N],
                                                const Operation<W> (&operations)[N]) {
        using Sel = engine::SEL_CCControlHandler;
        Sel found = resolveHandler<Sel>(name, own);
        for (std::size_t i = 0; i < N; ++i)
            if (const Sel s = resolveHandler<Sel>(name, {{names[i], static_cast<Sel>(operations[i])}}); !found)
                found = s;
        return found;
    }
};
