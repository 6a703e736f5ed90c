// The club's drink records and the operations on them.
#include "drinks/DrinkLogic.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/ReplyValues.h"
#include "drinks/Drink.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "shell/hub/Global.h"

namespace {

DrinkLogic* g_instance = nullptr;

// A drink the guide hands out before the player owns any: open, stocked and at level 4.
constexpr int kGuideStock = 100;
constexpr int kGuideLevel = 4;
constexpr int kGuideNextCapacity = 1000;

}  // namespace

DrinkLogic* DrinkLogic::create() {
    if (!g_instance) g_instance = new DrinkLogic();
    return g_instance;
}

void DrinkLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

DrinkLogic::DrinkLogic() : m_drinks(engine::Dictionary::create()), m_upgradingDrinks(engine::Dictionary::create()) {}

bool DrinkLogic::refreshRows(Drink* drink, bool withNextCapacity) {
    ConfigLogic* config = ConfigLogic::create();
    const DrinkCf* row = config->getDrinkCf(drink->code, drink->level);
    if (!row) return false;
    drink->drinkCf = *row;
    const int rank = row->rank;
    const DrinkRank* current = config->getDrinkRank(rank, drink->tankage);
    const DrinkRank* next = config->getDrinkRank(rank, drink->tankage + 1);
    drink->capacity = current ? current->cups : 0;
    if (next) drink->nextTankageRank = *next;
    if (withNextCapacity) drink->nextCapacity = next ? next->cups : drink->capacity;
    if (const DrinkConfig* levelUp = config->getDrinkConfig(rank, drink->level + 1)) drink->nextLevelConfig = *levelUp;
    return true;
}

void DrinkLogic::loadDrinksOk(const engine::Dictionary* reply) {
    m_drinks = engine::Dictionary::create();
    m_upgradingDrinks = engine::Dictionary::create();
    std::unordered_map<std::string, engine::RefPtr<Drink>> owned;
    std::vector<std::string> ownedOrder;
    if (auto* list = dynamic_cast<engine::Array*>(reply ? reply->objectForKey("p") : nullptr)) {
        m_extensionRunning = false;
        for (engine::Ref* object : *list) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            engine::RefPtr<Drink> drink(Drink::create(row));
            drink->release();  // the handle holds the one reference
            // A drink the table does not know is dropped.
            if (!refreshRows(drink.get(), true)) continue;
            if (owned.emplace(drink->code, drink).second)
                ownedOrder.push_back(drink->code);
            else
                owned[drink->code] = drink;
            if (drink->upgradeTime != 0) {
                m_upgradingDrinks->setObject(drink.get(), drink->code);
                m_extensionRunning = true;
            }
        }
    }
    const bool guide = Global::instance()->isInGuide();
    engine::Dictionary* codes = ConfigLogic::create()->getDrinkCodeSet();
    if (codes) {
        for (const auto& entry : *codes) {
            const std::string& code = entry.getStrKey();
            engine::RefPtr<Drink> drink;
            auto found = owned.find(code);
            if (found != owned.end()) {
                drink = found->second;
                drink->open = true;
            } else {
                drink = engine::RefPtr<Drink>(new Drink());
                drink->release();
                drink->code = code;
                if (guide) {
                    drink->open = true;
                    drink->num = kGuideStock;
                    drink->level = kGuideLevel;
                    drink->tankage = 1;
                    drink->nextCapacity = kGuideNextCapacity;
                }
                refreshRows(drink.get(), false);
            }
            // The next level's special material waits for the owned-item records of the item logic.
            m_drinks->setObject(drink.get(), code);
        }
    }
    loaded = true;
    // Posted once the records are in place, so that an observer finds the drink it is told of.
    auto* center = engine::NotificationCenter::getInstance();
    for (const std::string& code : ownedOrder)
        if (m_drinks->objectForKey(code)) center->postNotification("ADD_DRINK_OK", engine::String::create(code));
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

void DrinkLogic::applySales(const engine::Array* sales) {
    if (!sales) return;
    Global* hub = Global::instance();
    PlayerRes& own = hub->ownPlayer.res;
    int total = 0;
    for (engine::Ref* item : *sales) {
        const auto* sale = dynamic_cast<const engine::Dictionary*>(item);
        if (!sale) continue;
        const int coins = ReplyValues::integer(sale, "coins");
        own.coins += coins;
        total += coins;
        const std::string& code = ReplyValues::text(sale, "code");
        if (Drink* drink = getDrinkByCode(code)) {
            drink->num -= ReplyValues::integer(sale, "num");
            if (drink->num < 0) drink->num = 0;
            putDrink(drink, code);
        }
    }
    if (hub->awaitingFirstReply) {
        hub->firstReplyValue = total;
        hub->awaitingFirstReply = false;
    }
    if (hub->isHome()) calDrinkIncome();
}

void DrinkLogic::calDrinkIncome() {
    // Waits for ConfigLogic's drink, scene and VIP rows and PlayerLogic's friend count.
}
