// The six labels both decorate bars bind: what the player holds and what the session has booked.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
}

struct DecorationTotals {
    // Each layout's names for the labels, in the order of the fields below.
    struct Names {
        const char* luxury;
        const char* coins;
        const char* cash;
        const char* luxuryChange;
        const char* coinsChange;
        const char* cashChange;
    };

    engine::RefPtr<engine::LabelTTF> luxury;
    engine::RefPtr<engine::LabelTTF> coins;
    engine::RefPtr<engine::LabelTTF> cash;
    engine::RefPtr<engine::LabelTTF> luxuryChange;  // the pending luxury
    engine::RefPtr<engine::LabelTTF> coinsChange;   // the pending coins
    engine::RefPtr<engine::LabelTTF> cashChange;    // the pending cash

    // The binding table of the six under the layout's names.
    MemberBindings bindings(const Names& names);
    // The held amounts as given, each label only where the layout has it.
    void showHeld(const std::string& coinsText, const std::string& cashText, int luxuryAmount);
};
