// What the capacity-extension tip and the newer extension dialog hold alike: the drink's name, the
// capacity now and after, the duration, the money, card and VIP signs and the start button.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

struct DrinkExtendParts {
    // The layout names of the members both windows have.
    struct Names {
        const char* name;
        const char* stock;
        const char* nextStock;
        const char* time;
        const char* money;
        const char* card;
        const char* vip;
        const char* start;
    };

    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::LabelTTF> stock;      // the capacity now
    engine::RefPtr<engine::LabelTTF> nextStock;  // the capacity the extension brings
    engine::RefPtr<engine::LabelTTF> time;
    engine::RefPtr<engine::Sprite> money;  // the money requirement, its count on its child tagged 1
    engine::RefPtr<engine::Sprite> card;   // the extension card requirement, likewise
    engine::RefPtr<engine::Sprite> vip;
    engine::RefPtr<engine::ControlButton> start;

    // A binding table of the eight, for the window to add its own to.
    MemberBindings bind(const Names& names);
    // The count label of a requirement sign, or null.
    static engine::LabelTTF* countOf(engine::Sprite* sign);
};
