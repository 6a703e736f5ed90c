// What a drink's row holds and draws alike in the drinks windows of both generations.
#pragma once

#include <string>

#include "drinks/Drink.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Main thread only; a null label or sprite is passed over. The row keeps its drink alive, so a new drink
// list (a fresh load) never leaves it pointing at a released record.
struct DrinkRowParts {
    // The layout names of the members both rows have.
    struct Names {
        const char* name;
        const char* icon;
        const char* sell;
        const char* buy;
        const char* stock;
        const char* barPicture;
        const char* lockText;
    };

    engine::RefPtr<Drink> drink;
    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::Sprite> icon;
    engine::RefPtr<engine::LabelTTF> sell;  // the sell price of the drink's current level
    engine::RefPtr<engine::LabelTTF> buy;   // its buy price
    engine::RefPtr<engine::LabelTTF> stock;
    engine::RefPtr<engine::Sprite> barPicture;
    engine::RefPtr<engine::ProgressTimer> bar;  // in the picture's place once made
    engine::RefPtr<engine::LabelTTF> lockText;  // what opens a locked drink
    std::string shownName;                      // the drink's name in the player's language, as last shown

    // A binding table of the seven, for the row to add its own to.
    MemberBindings bind(const Names& names);
    // Takes the drink and draws its prices, icon and name; false, and nothing drawn, for none.
    bool show(Drink* shown);
    void showPrices() const;
    void showIcon() const;
    void showName();
    std::string code() const { return drink ? drink->code : std::string(); }

    // The bar takes the picture's place: same parent and position, filled from the bottom left along rate;
    // the picture is hidden. Made once, whatever drink comes later: true when this call made it, false when
    // it was made before or the picture has no parent.
    bool placeBar(engine::Point rate);
};
