// Placeholder item and furniture records (autoreleased dictionaries of texts).
#include "shell/util/ItemDataManager.h"

#include <utility>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace {

// Turns a literal list of key and value pairs into a new dictionary on each call, so changing one
// returned record does not affect the next. Both public methods only supply their fixed list.
engine::Dictionary* dictionaryOf(std::initializer_list<std::pair<const char*, const char*>> entries) {
    auto* d = engine::Dictionary::create();
    for (const auto& [key, value] : entries) d->setObject(engine::String::create(value), key);
    return d;
}

}  // namespace

// Numbers and flags are stored as texts too, so a reader has to convert "0" before calculating or
// testing with it.
engine::Dictionary* ItemDataManager::getData() const {
    return dictionaryOf({{"imagePath", "i_0022.png"},
                         {"price", "0"},
                         {"luxuriousValue", "0"},
                         {"itemName", "0"},
                         {"bTimeLimitSales", "0"},
                         {"timeToMarket", "0"},
                         {"bLock", "0"},
                         {"lockString", "0"},
                         {"bLimitNum", "0"},
                         {"limitNumString", "0"}});
}

// The "pack" flag is spelled "false" here, whereas getData writes its flags as "0"; one text
// comparison does not cover both records.
engine::Dictionary* ItemDataManager::getItemData() const {
    return dictionaryOf({{"code", "sf1"},
                         {"dire", "0"},
                         {"objIDofPlayer", "2"},
                         {"pack", "false"},
                         {"type", "build"},
                         {"x", "0"},
                         {"y", "0"}});
}
