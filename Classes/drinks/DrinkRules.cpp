// What the drink windows of both generations reckon alike: materials held, level-up needs, the card offer.
#include "drinks/DrinkRules.h"

#include <algorithm>
#include <limits>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "drinks/Drink.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Works out what a level-up or a restock needs, keeping nothing between calls. recipeMaterial
// picks a material by index; tallyMaterial counts the units held and runs the gold for the lacking
// ones through missingGold and addGold, both of which work in 64 bits. levelUpRequirement checks
// the player's level apart from the materials.
constexpr int kVipType = 1;

}  // namespace

int DrinkRules::heldCount(const std::string& code) {
    const ItemObj* owned = PlayerLogic::create()->getItemByCode(code);
    return owned ? std::max(0, owned->num) : 0;
}

const ItemObj* DrinkRules::recipeMaterial(const Drink* drink, int index) {
    if (!drink || index < 0) return nullptr;
    // Tested before the recipe is looked at, so the special material is found even when the drink
    // has no recipe list.
    if (index >= kRecipeSlots) return drink->specItem.get();
    const engine::Array* items = drink->nextLevelConfig.items.get();
    if (!items || static_cast<unsigned>(index) >= items->count()) return nullptr;
    return dynamic_cast<const ItemObj*>(items->objectAtIndex(static_cast<unsigned>(index)));
}

std::int64_t DrinkRules::missingGold(const ItemObj* material, int held) {
    if (!material) return 0;
    // Needing 10 and holding 4 at a price of 50 gives 6 * 50 = 300; holding 12 gives 0, not a
    // negative sum.
    const std::int64_t missing = std::max<std::int64_t>(0, static_cast<std::int64_t>(material->num) - held);
    return missing * std::max(0, material->config.price);
}

int DrinkRules::addGold(int sum, std::int64_t more) {
    const std::int64_t total = static_cast<std::int64_t>(sum) + more;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

// Meant for a running tally over several materials: the caller sets *gold and *allHeld first, as
// this adds to one and can clear the other but does not set it to true.
int DrinkRules::tallyMaterial(const ItemObj& material, int* gold, bool* allHeld) {
    const int held = heldCount(material.code);
    *gold = addGold(*gold, missingGold(&material, held));
    if (held < material.num) *allHeld = false;
    return held;
}

int DrinkRules::levelUpRequirement(const Drink* drink, bool* vip) {
    if (vip) *vip = false;
    if (!drink) return 0;
    const DrinkCf* next = ConfigLogic::create()->getDrinkCf(drink->code, drink->level + 1);
    if (!next) return 0;
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const bool isVip = next->type == kVipType;
    // Reaching the requirement exactly is enough: an unlock of 12 gives 12 at level 11 and 0 at
    // level 12.
    if (next->unlock <= (isVip ? own.vip : own.res.level)) return 0;
    if (vip) *vip = isVip;
    return next->unlock;
}

void DrinkRules::offerAutoRestockCard() {
    if (heldCount(kAutoRestockCard) > 0) {
        GlobalWindows::showMessageBox(CommonMessage::createWithMessage(kUseCardText, "MsgCommand_USE_ITEM25", ""));
        return;
    }
    const std::string text = ConfigLogic::create()->getLangByCode(kAutoRestockCard)->name + kNoCardSuffix;
    GlobalWindows::showMessageBox(
        CommonMessage::createWithMessage(text, "MsgCommand_NO_ITEM", "", engine::String::create(kAutoRestockCard)));
}
