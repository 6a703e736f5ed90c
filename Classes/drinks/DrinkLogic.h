// The club's drinks: the record of every drink of the game, open or not, and what is done with them.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "shell/hub/BaseLogic.h"

class Drink;

class DrinkLogic : public BaseLogic {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static DrinkLogic* create();
    // Drops the instance (tests start from an empty drink list with it).
    static void destroyInstance();

    // Rebuilds every record from the load reply's "p" list joined with the drink table; every other
    // drink of the table gets a record that is not open.
    void loadDrinksOk(const engine::Dictionary* reply);
    // Ends every capacity extension whose end time the server clock has reached.
    void checkTankageUp();
    // Reports the end of one capacity extension to the server ("tankAgeLevelUpOver").
    void tankageUpOver(int drinkId, const std::string& code);
    // Sends the level-up of a drink ("drinkLevelUp" with "drinkID" and "code").
    void drinkUp(int drinkId, const std::string& code);
    // Applies a level-up reply.
    void drinkUpOK(const engine::Dictionary* reply);
    // The record of the code, or null when there is none; a drink never owned has id -1.
    Drink* getDrinkByCode(const std::string& code) const;
    // Stores the record under the code; storing the record already there keeps the order.
    void putDrink(Drink* drink, const std::string& code);
    // A new array (autoreleased) of the open records, in the drink table's order.
    engine::Array* getAllOpenDrinks() const;
    // Recomputes the own player's drink income per hour and the sell-out time of the stock.
    void calDrinkIncome();
    // The drink sales any reply may carry ("d": entries of "code", "coins", "num"), registered with the
    // request layer at start-up: the coins go to the own player, each drink the club has loses the cups
    // sold (never below 0); the first reply after a login keeps its total for the first build, and at
    // home the income is recomputed.
    void applySales(const engine::Array* sales);

    // Set by every load; cleared by the logout paths so that the next login builds the list again.
    bool loaded = false;

private:
    DrinkLogic();
    ~DrinkLogic() override = default;

    // The drink refresh from the tables: the drink row of the level, the capacity rows of tankage and
    // tankage + 1 (withNextCapacity also takes the next step's cups) and the next level-up row. False
    // when the drink has no row for its level.
    static bool refreshRows(Drink* drink, bool withNextCapacity);

    engine::RefPtr<engine::Dictionary> m_drinks;           // code -> Drink, in the drink table's order
    engine::RefPtr<engine::Dictionary> m_upgradingDrinks;  // code -> Drink whose extension was started
    bool m_extensionRunning = false;
};
