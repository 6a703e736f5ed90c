// The month's sign-in record: day states and rewards, fill-in counts and prices, the cumulative rewards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "events/ActivityReward.h"
#include "events/TotalSigninReward.h"

class SigninInfo : public engine::Ref {
public:
    // One row of a fill-in price table: the price of the count-th fill-in.
    struct FillCost {
        int count = 0;
        int num = 0;
    };

    SigninInfo() = default;

    int fillNum = 0;                                                   // fill-ins used this month
    int fillStatus = 0;                                                // kept as the server sent it
    bool signedToday = false;                                          // today's sign-in is done
    std::vector<engine::RefPtr<ActivityReward>> dayRewards;            // one per day of the month, day - 1
    std::vector<engine::RefPtr<TotalSigninReward>> cumulativeRewards;  // in configuration order
    int todayIndex = 0;                                                // currDay - 1
    int currDay = 0;
    int currMonth = 0;  // 1 to 12
    int currYear = 0;
    int coinsFillTotal = 0;
    int coinsFillLeft = 0;
    int cashFillTotal = 0;
    int cashFillLeft = 0;
    int signedDays = 0;
    int coinsFillPrice = 0;  // 0 until a price row matches
    int cashFillPrice = 0;
    std::vector<FillCost> coinsFillCosts;
    std::vector<FillCost> cashFillCosts;
    std::vector<std::string> takenCumulative;  // day texts of the claimed cumulative rewards
};
