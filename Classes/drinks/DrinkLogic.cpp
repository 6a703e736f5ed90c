// The club's drink records and the operations on them: load, restock, capacity extensions, level-ups and income.
#include "drinks/DrinkLogic.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "data/SceneConfig.h"
#include "data/TaskProgress.h"
#include "data/VipConfig.h"
#include "drinks/BuyDrinkTran.h"
#include "drinks/Drink.h"
#include "drinks/DrinkUpTran.h"
#include "drinks/DrinksNotifications.h"
#include "drinks/LoadDrinkTran.h"
#include "drinks/TankageOverTran.h"
#include "drinks/TankageTran.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/util/TimeUtil.h"

namespace {

// A drink the guide hands out before the player owns any: open, stocked and at level 4.
constexpr int kGuideStock = 100;
constexpr int kGuideLevel = 4;
// Set by hand for the guide's drinks, which are refreshed without the next capacity so that this
// figure stays.
constexpr int kGuideNextCapacity = 1000;

// Task kinds the drink logic reports.
constexpr int kTaskRestock = 1;
constexpr int kTaskCapacity = 2;
constexpr int kTaskLevel = 3;

// A sell-out before this local hour is reminded of at this hour.
constexpr int kReminderHour = 8;

void post(const char* name, const std::string& code) {
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::create(code));
}

void checkTask(int type, const std::string& code, int num) {
    engine::RefPtr<engine::String> text(engine::String::create(code));
    TaskProgress::report(type, text.get(), num);
}

engine::Dictionary* text(std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto* dict = engine::Dictionary::create();
    for (const auto& [key, value] : entries) dict->setObject(engine::String::create(value), key);
    return dict;
}

// Replies to an extension, its end and a level-up are matched to their drink by the code under
// "oldParm", not by the server id, which the reply itself may change.
const std::string& echoedCode(const engine::Dictionary* reply) {
    const auto* echo = dynamic_cast<const engine::Dictionary*>(reply ? reply->objectForKey("oldParm") : nullptr);
    return ReplyValues::text(echo, "code");
}

// Limits the value instead of wrapping it: 3000000000 becomes 2147483647.
int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A server id of 0 or below names no drink: the record keeps the one it has.
void takeId(Drink* drink, int id) {
    if (id > 0) drink->id = id;
}

}  // namespace

DrinkLogic* DrinkLogic::create() { return instance(); }

// Both tables exist from the start, so a lookup before the load finds no drink rather than no
// table.
DrinkLogic::DrinkLogic() : m_drinks(engine::Dictionary::create()), m_upgradingDrinks(engine::Dictionary::create()) {}

// ---- the drink refresh ----

void DrinkLogic::refreshCapacity(Drink* drink, bool withNextCapacity) {
    // The rank is taken from the record's own drinkCf, so that copy must be up to date before this
    // runs; refreshRows() sees to it.
    ConfigLogic* config = ConfigLogic::create();
    const int rank = drink->drinkCf.rank;
    const DrinkRank* current = config->getDrinkRank(rank, drink->tankage);
    const DrinkRank* next = config->getDrinkRank(rank, ReplyValues::sum(drink->tankage, 1));
    // A missing row for the current tankage gives a capacity of 0, while a missing next row leaves
    // the old copy.
    drink->capacity = current ? current->cups : 0;
    if (next) drink->nextTankageRank = *next;
    // With 200 cups at tankage 3 and 300 at 4, capacity is 200 and nextCapacity 300; without a row
    // for 4 both are 200.
    if (withNextCapacity) drink->nextCapacity = next ? next->cups : drink->capacity;
}

// Brings the copied rows in line with code, level and tankage, which must be set beforehand.
// Returns false, with the record untouched, when the table has no row for that code and level.
bool DrinkLogic::refreshRows(Drink* drink, bool withNextCapacity) {
    ConfigLogic* config = ConfigLogic::create();
    const DrinkCf* row = config->getDrinkCf(drink->code, drink->level);
    if (!row) return false;
    drink->drinkCf = *row;
    refreshCapacity(drink, withNextCapacity);
    if (const DrinkConfig* levelUp = config->getDrinkConfig(row->rank, ReplyValues::sum(drink->level, 1)))
        drink->nextLevelConfig = *levelUp;
    return true;
}

// The current level's row names the material, the next one's row gives its number: at level 2 the
// number comes from level 3. At the top level it is 0. drinkCf must be current before the call.
void DrinkLogic::refreshSpecItem(Drink* drink) {
    const DrinkCf* next = ConfigLogic::create()->getDrinkCf(drink->code, ReplyValues::sum(drink->level, 1));
    ItemObj* item = ItemObj::createForCode(drink->drinkCf.spec, -1);
    item->num = next ? next->specNum : 0;
    drink->specItem = item;
}

void DrinkLogic::openDrink(Drink* drink, const engine::Dictionary* entry) {
    if (!drink) return;
    drink->open = true;
    // A drink that already has a server id is merely opened and keeps its stock. An entry without
    // a usable id leaves the -1, so a later entry can still fill the record.
    if (drink->id != -1) return;
    takeId(drink, ReplyValues::integer(entry, "id"));
    drink->num = std::max(0, ReplyValues::integer(entry, "num"));
    refreshRows(drink, true);
}

// ---- load ----

void DrinkLogic::loadDrinks() {
    // The flag turns true only when loadDrinksOk() accepts a reply, so a refused load can be asked
    // for again.
    if (loaded) return;
    Transaction::send<LoadDrinkTran>(text({{"uid", std::to_string(Global::instance()->ownPlayer.id)}}));
}

void DrinkLogic::loadDrinksOk(const engine::Dictionary* reply) {
    // The player load hands its list without a result code, which reads as 0.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "loadDrinks: 系统错误(错误码%d)", ret);
        return;
    }
    // The tables are rebuilt from scratch with new records: a Drink pointer kept from before the
    // load no longer follows the club's drink and has to be fetched again by code.
    m_drinks = engine::Dictionary::create();
    m_upgradingDrinks = engine::Dictionary::create();
    // Dropping the holds lets an extension that is due after the load be reported at once.
    m_reportHeld.clear();
    std::unordered_map<std::string, engine::RefPtr<Drink>> owned;
    std::vector<std::string> ownedOrder;
    if (auto* list = dynamic_cast<engine::Array*>(reply ? reply->objectForKey("p") : nullptr)) {
        // Cleared only when a list has come, then set again by a row with an end time; a reply
        // without a list leaves the flag as it was.
        m_extensionRunning = false;
        for (engine::Ref* object : *list) {
            auto* row = dynamic_cast<engine::Dictionary*>(object);
            if (!row) continue;
            engine::RefPtr<Drink> drink(Drink::create(row));
            drink->release();  // the handle holds the one reference
            // A drink the table does not know is dropped.
            if (!refreshRows(drink.get(), true)) continue;
            // When a code comes twice the later row wins, but the code enters the order once, so
            // observers get one notice for it.
            if (owned.emplace(drink->code, drink).second) ownedOrder.push_back(drink->code);
            else owned[drink->code] = drink;
            if (drink->upgradeTime != 0) {
                // An extension already under way at the load is picked up here, so that
                // checkTankageUp() can report its end.
                m_upgradingDrinks->setObject(drink.get(), drink->code);
                m_extensionRunning = true;
            }
        }
    }
    const bool guide = Global::instance()->isInGuide();
    engine::Dictionary* codes = ConfigLogic::create()->getDrinkCodeSet();
    if (codes) {
        // The configured codes, not the reply, decide which drinks have a record: each code gets
        // one, owned or not. An owned drink outside this set gets none, which is why the last loop
        // looks each code up before posting.
        for (const auto& entry : *codes) {
            const std::string& code = entry.getStrKey();
            engine::RefPtr<Drink> drink;
            auto found = owned.find(code);
            if (found != owned.end()) {
                drink = found->second;
                drink->open = true;
            } else {
                drink = engine::adopt(new Drink());
                drink->code = code;
                if (guide) {
                    drink->open = true;
                    drink->num = kGuideStock;
                    drink->level = kGuideLevel;
                    drink->tankage = 1;
                    drink->nextCapacity = kGuideNextCapacity;
                }
                // The result is ignored on purpose of completeness: a code without a row at this
                // level still gets its record. Passing false leaves nextCapacity at the guide's
                // figure, or at 0 for a drink not owned.
                refreshRows(drink.get(), false);
            }
            refreshSpecItem(drink.get());
            m_drinks->setObject(drink.get(), code);
        }
    }
    loaded = true;
    // Posted once the records are in place, so that an observer finds the drink it is told of.
    for (const std::string& code : ownedOrder)
        if (m_drinks->objectForKey(code)) post(SharedNotifications::kAddDrinkOk, code);
}

// ---- restock ----

void DrinkLogic::buyDrink(int drinkId, const std::string& code, int amount) {
    // In the guide nothing is sent: the amount is added to the stock at once, whereas buyDrinkOK()
    // replaces the stock with the server's figure.
    if (Global::instance()->isInGuide()) {
        Drink* drink = getDrinkByCode(code);
        if (!drink) return;
        drink->id = drinkId;
        drink->num = ReplyValues::sum(drink->num, amount);
        drink->open = true;
        putDrink(drink, code);
        post(SharedNotifications::kAddDrinkOk, code);
        calDrinkIncome();
        return;
    }
    if (amount < 1) {
        Global::showMsgWithLabel(kBuyAtLeastOneText);
        return;
    }
    // Closed again as the first step of buyDrinkOK(), whether the purchase was granted or refused.
    Global::openWaitWin();
    // The amount goes along a second time, outside the parameters, because buyDrinkOK() needs it
    // for the task report.
    Transaction::send<BuyDrinkTran>(
        text({{"drinkID", std::to_string(drinkId)}, {"num", std::to_string(amount)}, {"code", code}}), amount);
}

// Both the argument and the result are spans from now, not clock times. A sell-out at 03:20 is put
// off by (8 - 3) * 3600 = 18000 seconds to 08:20, keeping its minutes; one at 14:00 stays as it
// is.
std::int64_t DrinkLogic::reminderSeconds(std::int64_t sellOutSeconds, std::int64_t serverTime) {
    const std::string hour =
        TimeUtil::timeFormat("%H", static_cast<std::time_t>(ReplyValues::sum64(serverTime, sellOutSeconds)));
    const int h = std::atoi(hour.c_str());
    return h < kReminderHour ? ReplyValues::sum64(sellOutSeconds, (kReminderHour - h) * 3600) : sellOutSeconds;
}

void DrinkLogic::buyDrinkOK(const engine::Dictionary* reply, int amount) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 108) return Global::showMsgBox(kCapacityFullText);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const auto* p = dynamic_cast<const engine::Dictionary*>(reply->objectForKey("p"));
    const std::string code = ReplyValues::text(p, "code");
    Drink* drink = p ? getDrinkByCode(code) : nullptr;
    if (!drink) return;
    // Keeps the record alive past post(), whose observers may change the table that holds it.
    engine::RefPtr<Drink> held(drink);
    takeId(drink, ReplyValues::integer(p, "id"));
    // The stock after the purchase, not an increment.
    drink->num = std::max(0, ReplyValues::integer(p, "num"));
    drink->open = true;
    putDrink(drink, code);
    post(SharedNotifications::kAddDrinkOk, code);
    calDrinkIncome();
    const Global* hub = Global::instance();
    // calDrinkIncome() above must run first, as it writes the drinkTime read here.
    sendPlatformMessage("drinkTime", std::to_string(reminderSeconds(hub->ownPlayer.drinkTime, hub->serverTime)));
    checkTask(kTaskRestock, code, amount);
}

// ---- capacity extension ----

void DrinkLogic::tankageUp(int drinkId, const std::string& code) {
    Drink* drink = getDrinkByCode(code);
    Global* hub = Global::instance();
    if (hub->isInGuide()) {
        if (!drink) return;
        drink->id = drinkId;
        const DrinkRank* next =
            ConfigLogic::create()->getDrinkRank(drink->drinkCf.rank, ReplyValues::sum(drink->tankage, 1));
        // With server time 1000 and a cd of 600 the end is 1600; without a next row the extension
        // is due at once.
        drink->upgradeTime = ReplyValues::sum64(hub->serverTime, next ? next->cd : 0);
        putDrink(drink, code);
        m_upgradingDrinks->setObject(drink, code);
        post(DrinksNotifications::kExtendDrinkOk, code);
        Global::showMsgWithLabel(kExtensionStartedText);
        return;
    }
    // One flag for the whole club: while any drink is being extended, no other can start.
    if (m_extensionRunning) {
        Global::showMsgBox(kExtensionBusyText);
        return;
    }
    if (!drink) return;
    Transaction::send<TankageTran>(text({{"drinkID", std::to_string(drinkId)}, {"code", code}}),
                                   text({{"code", code}}));
}

void DrinkLogic::tankageUpOK(const engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    switch (ret) {
        case 0: break;
        case 151: return Global::showMsgBox(kNoExtensionCardsText);
        case 118: return Global::showMsgBox(kCapacityMaxText);
        case 111: return Global::showMsgBox(kExtensionCdText);
        default: return Transaction::showUnknownCode(ret);
    }
    const auto* p = dynamic_cast<const engine::Dictionary*>(reply->objectForKey("p"));
    const std::string code = echoedCode(reply);
    Drink* drink = p ? getDrinkByCode(code) : nullptr;
    if (!drink) return;
    // "p" is read like a drink row into a passing record, from which only the id and the end time
    // are taken.
    engine::RefPtr<Drink> granted(Drink::create(p));
    granted->release();
    // Without an end time the extension could never be reported as ended.
    if (granted->upgradeTime <= 0) {
        engine::log(engine::LogLevel::Warn, "tankAgeLevelUp: no end time for %s", code.c_str());
        return;
    }
    Global* hub = Global::instance();
    m_extensionRunning = true;
    engine::RefPtr<Drink> held(drink);
    takeId(drink, granted->id);
    // For type 2 the coins column of the next capacity row counts extension cards: a 3 there takes
    // 3 cards from the local items. The row copy is still that of tankage + 1 here, since
    // finishExtension() moves it on only later.
    if (drink->drinkCf.type == 2) {
        PlayerLogic* player = PlayerLogic::create();
        if (ItemObj* cards = player->getItemByCode(kExtensionCard)) {
            cards->addNum(-drink->nextTankageRank.coins);
            player->putItem(cards);
        }
    }
    drink->upgradeTime = granted->upgradeTime;
    putDrink(drink, code);
    m_upgradingDrinks->setObject(drink, code);
    // The time left at the reply serves as the full length: an end of 5600 at server time 5000
    // gives 600. The cell's progress bar is measured against it.
    drink->upgradeDuration = ReplyValues::difference64(drink->upgradeTime, hub->serverTime);
    post(DrinksNotifications::kExtendDrinkOk, code);
    Global::showMsgWithLabel(kExtensionStartedText);
}

void DrinkLogic::checkTankageUp() {
    const std::int64_t now = Global::instance()->serverTime;
    // The report changes the records, so the due ones are collected first.
    std::vector<engine::RefPtr<Drink>> due;
    // Ended drinks stay in this table with an end time of 0, so the test for at least 1 passes
    // over them.
    for (const auto& entry : *m_upgradingDrinks) {
        auto* drink = static_cast<Drink*>(entry.getObject());
        if (drink->upgradeTime >= 1 && now >= drink->upgradeTime) due.emplace_back(drink);
    }
    for (const auto& drink : due) tankageUpOver(drink->id, drink->code);
}

void DrinkLogic::tankageUpOver(int drinkId, const std::string& code) {
    if (!getDrinkByCode(code)) return;
    auto held = m_reportHeld.find(code);
    // The entry is the server time before which no new report goes out. The maximum set below is
    // never reached, so only the reply or a fresh load lifts that hold; without it a due drink
    // would be reported again at each check.
    if (held != m_reportHeld.end() && Global::instance()->serverTime < held->second) return;
    // Held while the report is on its way.
    m_reportHeld[code] = std::numeric_limits<std::int64_t>::max();
    Transaction::send<TankageOverTran>(text({{"drinkID", std::to_string(drinkId)}}), text({{"code", code}}));
}

// Shared by both ways of ending. The tankage has to rise before refreshCapacity(), which looks up
// the rows by it: from 2 it goes to 3, and nextCapacity then shows level 4. Clearing the end time
// is what takes the drink out of later checks.
void DrinkLogic::finishExtension(Drink* drink) {
    drink->tankage = ReplyValues::sum(drink->tankage, 1);
    refreshCapacity(drink, true);
    drink->upgradeTime = 0;
    m_upgradingDrinks->setObject(drink, drink->code);
    putDrink(drink, drink->code);
}

void DrinkLogic::tankageUpOverOK(const engine::Dictionary* reply) {
    const std::string code = echoedCode(reply);
    // Lifted before the result is looked at; a refusal then sets a new hold that runs out after
    // kReportRetrySeconds.
    m_reportHeld.erase(code);
    // A background report: a refusal keeps the end time, and the report is made again a little later;
    // the extension still runs, so no second one may start meanwhile.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "tankAgeLevelUpOver: 系统错误(错误码%d)", ret);
        m_reportHeld[code] = ReplyValues::sum64(Global::instance()->serverTime, kReportRetrySeconds);
        return;
    }
    // The server ended it: the player may start another.
    m_extensionRunning = false;
    Drink* drink = getDrinkByCode(code);
    // A record without a running extension (a load came in between) has nothing left to end.
    if (!drink || drink->upgradeTime <= 0) return;
    engine::RefPtr<Drink> held(drink);
    // In this reply "p" is the plain id, not a dictionary.
    takeId(drink, ReplyValues::integer(reply, "p"));
    finishExtension(drink);
    // The task is given the new capacity, so this has to follow finishExtension().
    checkTask(kTaskCapacity, code, drink->capacity);
    post(DrinksNotifications::kUpdateDrinkExtend, code);
    Global::showMsgWithLabel(kExtensionEndedText);
}

// Ends an extension without a reply: no id is taken, no task reported and no message shown. The
// end time is not checked either, so each call raises the tankage by one; call it once for a
// running extension.
void DrinkLogic::tankageUpOverOK(const std::string& code) {
    Drink* drink = getDrinkByCode(code);
    if (!drink) return;
    engine::RefPtr<Drink> held(drink);
    finishExtension(drink);
    m_extensionRunning = false;
    post(DrinksNotifications::kUpdateDrinkExtend, code);
}

// ---- level-up ----

void DrinkLogic::drinkUp(int drinkId, const std::string& code) {
    // Nothing is checked or spent before the reply; drinkUpOK() does the bookkeeping once the
    // server has agreed.
    Global::openWaitWin();
    Transaction::send<DrinkUpTran>(text({{"drinkID", std::to_string(drinkId)}, {"code", code}}),
                                   text({{"code", code}}));
}

void DrinkLogic::drinkUpOK(const engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    switch (ret) {
        case 0: break;
        case 109: return Global::showMsgBox(kTopLevelText);
        case 110: return Global::showMsgBox(kPlayerLevelText);
        case 120: return Global::showMsgBox(kNoMaterialsText);
        default: return Transaction::showUnknownCode(ret);
    }
    const std::string code = echoedCode(reply);
    Drink* drink = getDrinkByCode(code);
    if (!drink) return;
    engine::RefPtr<Drink> held(drink);
    ConfigLogic* config = ConfigLogic::create();
    // The new level is counted up from the record, not read from the reply, so each granted reply
    // must be handled exactly once.
    drink->level = ReplyValues::sum(drink->level, 1);
    takeId(drink, ReplyValues::integer(reply, "p"));
    // The new level's row, and the level-up row after it; a missing row keeps the copy there.
    const DrinkCf* reachedRow = config->getDrinkCf(code, drink->level);
    if (reachedRow) drink->drinkCf = *reachedRow;
    // Read after the copy above, so that the lookups below use the rank of the level just reached.
    const int rank = drink->drinkCf.rank;
    if (const DrinkConfig* next = config->getDrinkConfig(rank, ReplyValues::sum(drink->level, 1)))
        drink->nextLevelConfig = *next;
    putDrink(drink, code);
    post(DrinksNotifications::kLevelupDrinkOk, code);

    // The materials the granted level consumed; coins and gold come with the reply's resource changes.
    PlayerLogic* player = PlayerLogic::create();
    // The row of the reached level lists what it cost: going from 2 to 3 spends the items of row
    // 3.
    if (const DrinkConfig* reached = config->getDrinkConfig(rank, drink->level)) player->useItems(reached->items.get());
    if (reachedRow) {
        // The special material stands in the drink row and not in that list, so it is wrapped in
        // an array of its own for useItems().
        ItemObj* special = ItemObj::createForCode(reachedRow->spec, -1);
        special->num = reachedRow->specNum;
        auto* spent = engine::Array::create();
        spent->addObject(special);
        player->useItems(spent);
    }
    // Has to wait until level and drinkCf are the new ones; it then prepares the material of the
    // level after.
    refreshSpecItem(drink);

    checkTask(kTaskLevel, code, drink->level);
    Global::showMsgWithLabel(kLevelUpText);
    Global* hub = Global::instance();
    // The share box is offered once, as long as the hub keeps the flag. snprintf cuts a text
    // longer than 511 bytes instead of running over the buffer.
    if (!hub->onceDrinkLevelUp) {
        char share[512];
        std::snprintf(share, sizeof share, kShareFormat, hub->ownPlayer.nickname.c_str(),
                      config->getLangByCode(code)->name.c_str());
        Global::showShareMsgBox(share, "");
        hub->onceDrinkLevelUp = true;
    }
}

// ---- lookups ----

Drink* DrinkLogic::getDrinkByCode(const std::string& code) const {
    // The table is filled with Drink objects only, so the cast needs no check; an unknown code
    // gives null.
    return static_cast<Drink*>(m_drinks->objectForKey(code));
}

// Does nothing when the table already holds this very record, the usual case after
// getDrinkByCode(); a different record under the code is replaced.
void DrinkLogic::putDrink(Drink* drink, const std::string& code) {
    if (!drink || m_drinks->objectForKey(code) == drink) return;
    m_drinks->setObject(drink, code);
}

// The array is new but shares its records with the table, so a change to one of them changes the
// club's drink.
engine::Array* DrinkLogic::getDrinksByType(int type) const {
    engine::Array* found = engine::Array::create();
    for (const auto& entry : *m_drinks) {
        auto* drink = static_cast<Drink*>(entry.getObject());
        if (drink->drinkCf.type == type) found->addObject(drink);
    }
    return found;
}

// Counted from the records and independent of m_extensionRunning. An extension past its end still
// counts until finishExtension() clears its time.
int DrinkLogic::runningExtensionCount() const {
    int running = 0;
    for (const auto& entry : *m_drinks) {
        const auto* drink = static_cast<const Drink*>(entry.getObject());
        if (drink->drinkCf.type >= 0 && drink->drinkCf.type <= 2 && drink->upgradeTime > 0) ++running;
    }
    return running;
}

engine::Array* DrinkLogic::getAllOpenDrinks() const {
    engine::Array* open = engine::Array::create();
    for (const auto& entry : *m_drinks) {
        auto* drink = static_cast<Drink*>(entry.getObject());
        if (drink->open) open->addObject(drink);
    }
    return open;
}

// ---- sales and income ----
void DrinkLogic::applySales(const engine::Array* sales) {
    if (!sales) return;
    Global* hub = Global::instance();
    PlayerRes& own = hub->ownPlayer.res;
    int total = 0;
    int refused = 0;
    for (engine::Ref* item : *sales) {
        const auto* sale = dynamic_cast<const engine::Dictionary*>(item);
        if (!sale) continue;
        const int coins = ReplyValues::integer(sale, "coins");
        const int sold = ReplyValues::integer(sale, "num");
        // A sale takes coins in and drinks out; one that would take coins away or put drinks back is
        // no sale, and the whole entry is refused.
        if (coins < 0 || sold < 0) {
            ++refused;
            continue;
        }
        // Coins are credited before the drink is looked up, so a code without a record still pays.
        own.coins = ReplyValues::sum(own.coins, coins);
        total = ReplyValues::sum(total, coins);
        const std::string& code = ReplyValues::text(sale, "code");
        if (Drink* drink = getDrinkByCode(code)) {
            // Stock stops at 0: with 3 units held and 5 sold, none are left.
            drink->num = drink->num > sold ? drink->num - sold : 0;
            putDrink(drink, code);
        }
    }
    if (refused > 0)
        engine::log(engine::LogLevel::Warn, "drink sales: %d entries with a negative amount refused", refused);
    // Keeps the total of the first batch for the hub; dropping the flag stops later batches from
    // overwriting it.
    if (hub->awaitingFirstReply) {
        hub->firstReplyValue = total;
        hub->awaitingFirstReply = false;
    }
    if (hub->isHome()) calDrinkIncome();
}

// Works out the hourly income and the sell-out time in three steps: a bonus percent, a selling
// speed, then a pass over the drinks in stock. The restock and sales methods call it after
// changing stock. Without any records the old figures stay and the listener is not called.
void DrinkLogic::calDrinkIncome() {
    if (m_drinks->count() == 0) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    ConfigLogic* config = ConfigLogic::create();
    const Bar* bar = MapLogic::create()->getMyBar();

    // The bonus percent: premises, VIP level and likes.
    int percent = 0;
    // Without a bar, or without a row for its level, the premises add nothing.
    if (const SceneConfig* scene = bar ? config->getSceneConfigByLevel(bar->sceneLevel) : nullptr)
        percent += scene->add;
    if (const VipConfig* vip = config->getVipConfig(own.vip)) percent += vip->addDrink;
    const int likes = own.res.good;
    // The steps replace each other and do not add up: 60 likes give 20, not 30.
    percent += likes >= 100 ? 30 : likes >= 50 ? 20 : likes >= 20 ? 10 : 0;
    // Space and friends make a unit sell faster.
    const int speed = ReplyValues::sum(bar ? ReplyValues::product(ReplyValues::product(bar->col, bar->row), 8) : 0,
                                       10LL * PlayerLogic::create()->getNeighbors()->count());
    const double a = percent / 100.0;
    // A degree of 50000 makes b 0.05.
    const double b = own.res.degree / 1000000.0;

    // Wide sums, so that no table value can wrap the figures round.
    std::int64_t income = 0;
    std::int64_t sellOut = 0;
    for (const auto& entry : *m_drinks) {
        const auto* drink = static_cast<const Drink*>(entry.getObject());
        if (drink->num <= 0) continue;
        const DrinkCf& row = drink->drinkCf;
        // A bar of 5 by 6 with 3 friends has a speed of 5 * 6 * 8 + 10 * 3 = 270, so a sellTime of
        // 100 becomes 100 - 27000 / 10000 = 98, the fraction being dropped. A speed of 10000 or
        // more brings the result to 0 or below for a positive sellTime, hence the test before the
        // division.
        const std::int64_t seconds = row.sellTime - (static_cast<std::int64_t>(row.sellTime) * speed) / 10000;
        // Comes to (sellPrice - buyPrice) * (1 + a) * (1 + b) + buyPrice, so the bonuses raise the
        // margin only. Selling at 10 and buying at 6 with a at 0.2 and b at 0 gives 12 - 1.2 =
        // 10.8; at 98 seconds a unit that is 396 an hour.
        const double perUnit = row.sellPrice * (1 + b) * (1 + a) - row.buyPrice * b - row.buyPrice * (1 + b) * a;
        // A unit that takes no time to sell has no rate to speak of: it adds nothing.
        if (seconds > 0) income += static_cast<std::int64_t>((perUnit / seconds) * 3600.0);
        // The drink that lasts longest sets the figure, by its plain sellTime: 50 units at 60
        // seconds make 3000, 20 units at 100 make 2000, so 3000 stands.
        sellOut = std::max(sellOut, static_cast<std::int64_t>(drink->num) * row.sellTime);
    }
    // Only the income is narrowed to an int and needs the limit.
    own.drinkIncome = clampToInt(income);
    own.drinkTime = sellOut;
    // Told last, so that the listener reads the new figures.
    if (m_incomeListener) m_incomeListener->drinkIncomeChanged();
}
