// The club's drink records and the operations on them.
#include "drinks/DrinkLogic.h"

#include <vector>

#include "drinks/Drink.h"
#include "engine/String.h"
#include "shell/Global.h"

namespace {
DrinkLogic* g_instance = nullptr;
}  // namespace

DrinkLogic* DrinkLogic::create() {
    if (!g_instance) g_instance = new DrinkLogic();
    return g_instance;
}

void DrinkLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

DrinkLogic::DrinkLogic()
    : m_drinks(engine::Dictionary::create()), m_upgradingDrinks(engine::Dictionary::create()) {}

void DrinkLogic::loadDrinksOk(const engine::Dictionary* /*reply*/) {
    // Waits for ConfigLogic's drink tables: a row without a drink row is dropped, and every table code
    // gets a record.
}

void DrinkLogic::checkTankageUp() {
    const int now = Global::instance()->serverTime;
    // The report changes the records, so the due ones are collected first.
    std::vector<engine::RefPtr<Drink>> due;
    for (const auto& entry : *m_upgradingDrinks) {
        auto* drink = static_cast<Drink*>(entry.getObject());
        if (drink->upgradeTime >= 1 && now >= drink->upgradeTime) due.emplace_back(drink);
    }
    for (const auto& drink : due) tankageUpOver(drink->id, drink->code);
}

void DrinkLogic::tankageUpOver(int /*drinkId*/, const std::string& code) {
    Drink* drink = getDrinkByCode(code);
    if (!drink) return;
    // Cleared first so that the end is reported once.
    drink->upgradeTime = 0;
    putDrink(drink, code);
    // Waits for the request layer: "tankAgeLevelUpOver" with "drinkID", echoing {"code"}.
}

void DrinkLogic::drinkUp(int /*drinkId*/, const std::string& /*code*/) {
    // Waits for Global::openWaitWin and the request layer: "drinkLevelUp" with "drinkID" and "code".
}

void DrinkLogic::drinkUpOK(const engine::Dictionary* /*reply*/) {
    // Waits for ConfigLogic's drink rows and PlayerLogic::useItems with the consumed materials.
}

Drink* DrinkLogic::getDrinkByCode(const std::string& code) const {
    return static_cast<Drink*>(m_drinks->objectForKey(code));
}

void DrinkLogic::putDrink(Drink* drink, const std::string& code) {
    if (!drink || m_drinks->objectForKey(code) == drink) return;
    m_drinks->setObject(drink, code);
}

engine::Array* DrinkLogic::getAllOpenDrinks() const {
    engine::Array* open = engine::Array::create();
    for (const auto& entry : *m_drinks) {
        auto* drink = static_cast<Drink*>(entry.getObject());
        if (drink->open) open->addObject(drink);
    }
    return open;
}

void DrinkLogic::calDrinkIncome() {
    // Waits for ConfigLogic's drink, scene and VIP rows and PlayerLogic's friend count.
}
