// What the level-up tip and the newer level-up dialog hold and do alike: the drink's name, coins and prices,
// the two ways to pay, the four material slots and the tally of the materials against storage.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class ItemObj;

struct DrinkLevelUpParts {
    static constexpr int kSlots = 4;

    // The layout names of the shared members.
    struct Names {
        const char* name;
        const char* coins;
        const char* prices;
        const char* materialsButton;
        const char* goldButton;
        const char* slots[kSlots];
    };

    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::LabelTTF> coins;   // the coins the level-up costs
    engine::RefPtr<engine::LabelTTF> prices;  // the sell price the next level brings
    engine::RefPtr<engine::ControlButton> materialsButton;
    engine::RefPtr<engine::ControlButton> goldButton;

    // The tally: gold for the pieces lacking, and whether every material is held.
    int goldPrice = 0;
    bool allMaterials = true;

    // A binding table of the shared members and the window's four slots (a layer or a sprite each), for
    // the window to add its own to.
    template <class Slot>
    MemberBindings bind(const Names& names, engine::RefPtr<Slot> (&slots)[kSlots]) {
        MemberBindings table = bind(names);
        for (int i = 0; i < kSlots; ++i) table.add(names.slots[i], slots[i]);
        return table;
    }
    // Slot 1..4 of the window's; null for any other.
    template <class Slot>
    static Slot* slot(const engine::RefPtr<Slot> (&slots)[kSlots], int number) {
        return number >= 1 && number <= kSlots ? slots[number - 1].get() : nullptr;
    }

    void startTally();
    // Counts one material into the tally; returns its held units.
    int tally(const ItemObj& material);

private:
    MemberBindings bind(const Names& names);
};
