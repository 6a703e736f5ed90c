// The club's drinks: the record of every drink of the game, open or not, and what is done with them.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "drinks/DrinkIncomeListener.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

class Drink;

// Main thread only. Replies change records only on "ret" 0; the codes each reply names keep their own
// box, any other code shows "系统错误(错误码%d)" (the heartbeat's end report only logs it).
class DrinkLogic : public BaseLogic, public Singleton<DrinkLogic> {
public:
    static constexpr const char* kBuyAtLeastOneText = "至少购买一瓶饮品";
    static constexpr const char* kCapacityFullText = "饮品容量不足";
    static constexpr const char* kExtensionBusyText = "老板！您已经有饮品在扩容中，请稍后...";
    static constexpr const char* kNoExtensionCardsText = "扩容卡数量不足";
    static constexpr const char* kCapacityMaxText = "饮品容量已经达到最大值";
    static constexpr const char* kExtensionCdText = "饮品容量升级CD中！请稍后";
    static constexpr const char* kExtensionStartedText = "成功开始扩容";
    static constexpr const char* kExtensionEndedText = "酒水扩容完成!";
    static constexpr const char* kTopLevelText = "饮品已经到最高级";
    static constexpr const char* kPlayerLevelText = "人物等级未达到要求";
    static constexpr const char* kNoMaterialsText = "材料不足无法升级";
    static constexpr const char* kLevelUpText = "饮品升级成功";
    static constexpr const char* kShareFormat =
        "【Lumivane】%s成功将<%s>研制升级，现在在Lumivane大摆饮品party，快来一起品尝吧！";
    // Server seconds before a refused end report is made again.
    static constexpr int kReportRetrySeconds = 30;
    // The card a rare drink's capacity extension consumes.
    static constexpr const char* kExtensionCard = "item40";

    // The one instance of the run, built on first call (not autoreleased).
    static DrinkLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Unless loaded: "loadDrinks" with the own player's id; the reply goes to loadDrinksOk.
    void loadDrinks();
    // Rebuilds every record from the load reply's "p" list joined with the drink table; every other
    // drink of the table gets a record that is not open.
    void loadDrinksOk(const engine::Dictionary* reply);

    // Restocks a drink by the amount ("buyDrink"); during the guide locally, without a request.
    void buyDrink(int drinkId, const std::string& code, int amount);
    // The stock becomes the reply's "num"; then the income, the "drinkTime" reminder and the task hook.
    void buyDrinkOK(const engine::Dictionary* reply, int amount);

    // Starts a capacity extension ("tankAgeLevelUp"); one runs at a time. During the guide locally.
    void tankageUp(int drinkId, const std::string& code);
    void tankageUpOK(const engine::Dictionary* reply);
    // Reports every capacity extension whose end time the server clock has reached.
    void checkTankageUp();
    // Reports the end of one capacity extension to the server ("tankAgeLevelUpOver"), once while the
    // report is on its way. The end time stays until the reply grants the new capacity: a refused report
    // is made again kReportRetrySeconds later.
    void tankageUpOver(int drinkId, const std::string& code);
    void tankageUpOverOK(const engine::Dictionary* reply);
    // Ends an extension locally (the guide's countdown): no id, task or notice.
    void tankageUpOverOK(const std::string& code);

    // Sends the level-up of a drink ("drinkLevelUp" with "drinkID" and "code").
    void drinkUp(int drinkId, const std::string& code);
    // Applies a granted level-up: the new rows, the materials taken, the task hook, the share offer.
    void drinkUpOK(const engine::Dictionary* reply);

    // The record of the code, or null when there is none; a drink never owned has id -1.
    Drink* getDrinkByCode(const std::string& code) const;
    // Stores the record under the code; storing the record already there keeps the order.
    void putDrink(Drink* drink, const std::string& code);
    // A new array (autoreleased) of the records, open or not, whose drink row has that type.
    engine::Array* getDrinksByType(int type) const;
    // Drinks of the three types (normal, VIP, rare) whose capacity extension runs (an end time above 0).
    int runningExtensionCount() const;
    // A new array (autoreleased) of the open records, in the drink table's order.
    engine::Array* getAllOpenDrinks() const;
    // Recomputes the own player's drink income per hour and the sell-out time of the stock, then tells the
    // income listener.
    void calDrinkIncome();
    // The main screen registers itself; null when none shows the figures.
    void setIncomeListener(DrinkIncomeListener* listener) { m_incomeListener = listener; }
    DrinkIncomeListener* getIncomeListener() const { return m_incomeListener; }
    // The drink sales any reply may carry ("d": entries of "code", "coins", "num"), registered with the
    // request layer at start-up: the coins go to the own player, each drink the club has loses the cups
    // sold (never below 0); the first reply after a login keeps its total for the first build, and at
    // home the income is recomputed.
    void applySales(const engine::Array* sales);
    // The seconds until the stock sells out as the reminder takes them: a sell-out before 08:00 local
    // time is moved to the same minute past 08:00.
    static std::int64_t reminderSeconds(std::int64_t sellOutSeconds, std::int64_t serverTime);

    // Opens a drink granted by the server (VIP grants, recipes, rewards): a drink not owned before takes
    // its id and stock from the entry and its rows from the tables.
    static void openDrink(Drink* drink, const engine::Dictionary* entry);
    // The drink refresh from the tables: the drink row of the level, the capacity rows of tankage and
    // tankage + 1 (withNextCapacity also takes the next step's cups) and the next level-up row. False
    // when the drink has no row for its level.
    static bool refreshRows(Drink* drink, bool withNextCapacity);

    // What the items and the heartbeat change (DrinkLogicItems.cpp): an upgrade item sets the owned drink's
    // upgrade end; the restock item fills every open drink; a recipe of a use reply's "p" opens its drink; the
    // heartbeat's VIP entries open theirs.
    void setUpgradeTime(const std::string& code, std::int64_t upgradeTime);
    void fillOpenDrinks();
    void learnRecipe(const engine::Dictionary* p);
    void openVipDrinks(const engine::Array* entries);

    bool isExtensionRunning() const { return m_extensionRunning; }

    // Set by every load; cleared by the logout paths so that the next login builds the list again.
    bool loaded = false;

private:
    friend class Singleton<DrinkLogic>;
    DrinkLogic();
    ~DrinkLogic() override = default;

    static void refreshCapacity(Drink* drink, bool withNextCapacity);
    static void refreshSpecItem(Drink* drink);
    // The capacity level raised and the record stored; the extension flag cleared.
    void finishExtension(Drink* drink);

    engine::RefPtr<engine::Dictionary> m_drinks;           // code -> Drink, in the drink table's order
    engine::RefPtr<engine::Dictionary> m_upgradingDrinks;  // code -> Drink whose extension was started
    bool m_extensionRunning = false;                       // a capacity extension runs
    DrinkIncomeListener* m_incomeListener = nullptr;
    // Code -> server second before which its end is not reported (on its way, or refused lately).
    std::map<std::string, std::int64_t> m_reportHeld;
};
