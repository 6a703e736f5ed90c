// What both decoration shops' item cells hold and work out alike: the face both layouts bind, the price
// text, the money picture and whether a covering is the one the club shows now.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildConfig;

// The five members both cell layouts have, under each layout's names.
struct FitmentCellFace {
    struct Names {
        const char* price;
        const char* icon;
        const char* money;
        const char* lock;
        const char* name;
    };

    engine::RefPtr<engine::LabelTTF> price;
    engine::RefPtr<engine::Sprite> icon;
    engine::RefPtr<engine::Sprite> money;  // the picture of the money the row is bought with
    engine::RefPtr<engine::LabelTTF> lock;
    engine::RefPtr<engine::LabelTTF> name;

    // A binding table holding the five; the cell adds its own members to it.
    MemberBindings bindings(const Names& names);
    // The row's icon and money picture, and the price as text.
    void showPrice(const BuildConfig& row, int amount);
};

// "%d" below 10000, else the ten-thousands followed by "万".
std::string fitmentPriceText(int price);
// Buy type 0 (coins) shows "img_Common_Cash.png", any other "img_Common_Coins.png".
const char* fitmentMoneyPicture(int buyType);

// Which covering the row would replace with itself, if any.
enum class CoveringInUse { None, Wall, Floor, Door };
CoveringInUse coveringInUse(const BuildConfig& row);
