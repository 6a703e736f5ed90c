// What a drink's row draws alike in the drinks windows of both generations.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

class Drink;
namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Main thread only; a null label or sprite is passed over.
class DrinkRowParts {
public:
    DrinkRowParts() = delete;

    // A bar in the picture's place: same parent and position, filled from the bottom left along rate. The
    // picture is hidden and its parent holds the bar; null when the picture has no parent.
    static engine::ProgressTimer* barInPlaceOf(engine::Sprite* picture, engine::Point rate);
    // The sell and buy prices of the drink's current level.
    static void showPrices(const Drink& drink, engine::LabelTTF* sell, engine::LabelTTF* buy);
    static void showIcon(const Drink& drink, engine::Sprite* icon);
    // The drink's name in the player's language.
    static std::string name(const Drink& drink);
};
