// What a screen showing the drink figures implements so that the drink logic can tell it they changed.
#pragma once

class DrinkIncomeListener {
public:
    virtual ~DrinkIncomeListener() = default;
    // The own player's drink income per hour and sell-out time were recomputed.
    virtual void drinkIncomeChanged() = 0;
};
