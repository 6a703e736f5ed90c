// Reading of a "loginReward" row.
#include "data/LoginRewardConfig.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

// Builds one calendar record from a table row: the day comes from the row itself, while code, type
// and num come from the dictionaries in its reward list, passing over other entries.
LoginRewardConfig* LoginRewardConfig::create(const ConfigRow& row) {
    auto* r = new LoginRewardConfig();
    r->day = intOf(row, "day");
    engine::RefPtr<engine::Array> entries = listOf(row, "reward");
    for (engine::Ref* entry : *entries) {
        const auto* reward = dynamic_cast<const engine::Dictionary*>(entry);
        if (!reward) continue;
        r->code = textOf(reward, "code");
        r->type = intOf(reward, "type");
        r->num = intOf(reward, "num");
    }
    return r;
}
