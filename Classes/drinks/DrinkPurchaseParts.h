// What the restock tip and the newer restock dialog hold and show alike: the drink's name, the stock after
// the purchase, its cost and the slider's knob, and the amount chosen.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

struct DrinkPurchaseParts {
    // The layout names of the members both windows have.
    struct Names {
        const char* name;
        const char* stock;
        const char* cost;
        const char* knob;
    };

    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::LabelTTF> stock;  // the stock after the purchase against the capacity
    engine::RefPtr<engine::LabelTTF> cost;
    engine::RefPtr<engine::Sprite> knob;
    int amount = 0;

    // A binding table of the four, for the window to add its own to.
    MemberBindings bind(const Names& names);
    // The stock after buying the amount, the separator and the capacity; the cost of the amount at the
    // price, which the text holds whatever its size.
    void showPurchase(int held, int capacity, const char* separator, int price) const;
};
