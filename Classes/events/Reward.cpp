// Reading a task reward line and finding its icon.
#include "events/Reward.h"

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemConfig.h"
#include "net/ReplyValues.h"

namespace {

// Turns one reward entry into a Reward object and finds its picture name in the configuration
// table that its type points to. create reads type and code first, because iconOf chooses the
// table by the one and the row by the other. An unknown type or code leaves the icon empty and the
// line is still returned.
std::string iconOf(int type, const std::string& code) {
    ConfigLogic* config = ConfigLogic::create();
    switch (type) {
        case Reward::kDrink:
            if (const DrinkCf* row = config->getDrinkCf(code, 1)) return row->icon;
            break;
        case Reward::kItem:
        case Reward::kItemCash:
        case Reward::kItemPoint:
            if (const ItemConfig* row = config->getItemConfig(code)) return row->icon;
            break;
        case Reward::kFurniture:
            if (const BuildConfig* row = config->getBuildConfigByCode(code)) return row->icon;
            break;
        default: break;
    }
    return std::string();
}

}  // namespace

Reward* Reward::create(const engine::Dictionary* entry) {
    auto* reward = new Reward();
    // The caller has to retain the line to keep it beyond the current autorelease pool.
    reward->autorelease();
    reward->type = ReplyValues::integer(entry, "type");
    reward->code = ReplyValues::text(entry, "code");
    reward->num = ReplyValues::integer(entry, "num");
    reward->icon = iconOf(reward->type, reward->code);
    return reward;
}
