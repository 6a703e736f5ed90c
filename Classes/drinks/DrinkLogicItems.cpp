// The drink logic's part of the items and the heartbeat: upgrade and restock items, recipes and VIP drinks.
#include "drinks/DrinkLogic.h"

#include <algorithm>
#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/Lang.h"
#include "data/TaskProgress.h"
#include "drinks/Drink.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Wraps the code in an engine string, since the report is given a pointer, and holds it in a
// RefPtr until the report has returned.
void checkTask(int type, const std::string& code, int num) {
    engine::RefPtr<engine::String> text(engine::String::create(code));
    TaskProgress::report(type, text.get(), num);
}

}  // namespace

// An empty code or one without a record changes nothing.
void DrinkLogic::setUpgradeTime(const std::string& code, std::int64_t upgradeTime) {
    if (Drink* drink = code.empty() ? nullptr : getDrinkByCode(code)) {
        // Keeps the record alive while putDrink stores it over its own entry in the dictionary.
        engine::RefPtr<Drink> held(drink);
        drink->upgradeTime = upgradeTime;
        putDrink(drink, code);
    }
}

// Walks a separate array of the open records, so storing each one back inside the loop does not
// disturb the iteration.
void DrinkLogic::fillOpenDrinks() {
    engine::RefPtr<engine::Array> open(getAllOpenDrinks());
    for (engine::Ref* object : *open) {
        auto* drink = dynamic_cast<Drink*>(object);
        if (!drink) continue;
        // Both come from outside (the bundle, a reply): the difference must not overflow.
        const int missing = ReplyValues::sum(drink->capacity, -static_cast<long long>(drink->num));
        // Must come before the stock is raised, or the difference would be 0. With capacity 50 and
        // stock 20 the task gets 30; a full drink reports nothing but is still stored and
        // announced.
        if (missing > 0) checkTask(1, drink->code, missing);
        drink->num = drink->capacity;
        putDrink(drink, drink->code);
        engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kAddDrinkOk,
                                                                    engine::String::create(drink->code));
    }
    // Once after the loop, so the income is worked out from the final stocks.
    calDrinkIncome();
}

// A repeated recipe still reports the task, but the message box appears only for a drink that was
// closed, and id, stock and rows are filled in only while the id is -1.
void DrinkLogic::learnRecipe(const engine::Dictionary* p) {
    const std::string drinkCode = ReplyValues::text(p, "code");
    Drink* found = drinkCode.empty() ? nullptr : getDrinkByCode(drinkCode);
    if (!found) return;
    engine::RefPtr<Drink> drink(found);
    ConfigLogic* config = ConfigLogic::create();
    // Tested before the flag is set below; the other way round the box would never show.
    if (!drink->open) {
        char picture[256];
        std::snprintf(picture, sizeof picture, "%s.png", drink->drinkCf.icon.c_str());
        const Lang* lang = config->getLangByCode(drinkCode);
        GlobalWindows::showMsgBoxWithDrinkOpen(lang ? lang->name : std::string(), picture);
    }
    drink->open = true;
    checkTask(30, drinkCode, 1);
    // A drink already owned keeps its id, stock and rows; its open flag was changed in the record
    // itself.
    if (drink->id != -1) return;
    drink->id = ReplyValues::integer(p, "id");
    drink->num = std::max(0, ReplyValues::integer(p, "num"));
    if (const DrinkCf* row = config->getDrinkCf(drinkCode, drink->level)) {
        drink->drinkCf = *row;
        const DrinkRank* current = config->getDrinkRank(row->rank, drink->tankage);
        const DrinkRank* next = config->getDrinkRank(row->rank, ReplyValues::sum(drink->tankage, 1));
        drink->capacity = current ? current->cups : 0;
        // Without a row for the next step the next capacity equals the current one. At tankage 3,
        // rows 3 and 4 are looked up; if 4 is missing, both figures come from row 3.
        drink->nextCapacity = next ? next->cups : drink->capacity;
        if (next) drink->nextTankageRank = *next;
        if (const DrinkConfig* levelUp = config->getDrinkConfig(row->rank, ReplyValues::sum(drink->level, 1)))
            drink->nextLevelConfig = *levelUp;
    }
    putDrink(drink.get(), drinkCode);
}

// Entries that are not dictionaries, or whose code has no record, are skipped and the rest still
// apply. The array itself must not be null.
void DrinkLogic::openVipDrinks(const engine::Array* entries) {
    for (engine::Ref* item : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        const std::string& code = ReplyValues::text(entry, "code");
        Drink* drink = getDrinkByCode(code);
        if (!drink) continue;
        // The VIP grant opens the drink; one not owned before takes its id, stock and rows.
        openDrink(drink, entry);
        putDrink(drink, code);
    }
}
