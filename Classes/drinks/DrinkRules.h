// What the drink windows of both generations reckon alike: materials held, level-up needs, the card offer.
#pragma once

#include <cstdint>
#include <string>

class Drink;
class ItemObj;

// Main thread only; every function reads the drink logic, the tables and the own player as they are now.
class DrinkRules {
public:
    DrinkRules() = delete;

    static constexpr const char* kAutoRestockCard = "item25";
    static constexpr const char* kUseCardText = "是否使用自动进货卡补充所有饮品？";
    static constexpr const char* kNoCardSuffix = "数量不足,是否立即购买？";
    static constexpr int kRecipeSlots = 3;

    // Units of the item among the own player's items, 0 when there are none.
    static int heldCount(const std::string& code);
    // A level-up material: 0..2 the recipe's first three items (null where the recipe ends sooner; a longer
    // recipe is not read past its third), 3 and above the drink's special material.
    static const ItemObj* recipeMaterial(const Drink* drink, int index);
    // Gold for the pieces of the material the player lacks (0 when enough are held).
    static std::int64_t missingGold(const ItemObj* material, int held);
    // A gold sum with more added, kept within 0..INT_MAX whatever the tables say.
    static int addGold(int sum, std::int64_t more);
    // Counts a level-up material: its held units, returned; the gold for the pieces lacking goes onto *gold
    // and *allHeld is cleared when they are fewer than needed.
    static int tallyMaterial(const ItemObj& material, int* gold, bool* allHeld);
    // The requirement of the drink's next level that the player has not met: its "unlock" (a VIP level for a
    // VIP drink, *vip set, else a player level); 0 when met or when there is no next level row.
    static int levelUpRequirement(const Drink* drink, bool* vip);
    // The auto-restock card: offers to use it when held, else to buy one.
    static void offerAutoRestockCard();
};
